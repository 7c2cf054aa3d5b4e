#pragma once

namespace store {
class Base;
}

namespace demo {

// Fills an empty common base with the demo canteen, as one operation.
void fillDemoBase(store::Base& base);

} // namespace demo
