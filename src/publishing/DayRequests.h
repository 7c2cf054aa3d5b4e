#pragma once

#include "publishing/Requests.h"

namespace documents {
struct DayDocuments;
}
namespace store {
class Base;
}

namespace publishing {

// The publish request for the day's menu of one kind, built from the open base as it is now:
// the menu text is the one-line table the documents make for the server.
QString publishRequestForDay(store::Base& base, const Credentials& credentials,
                             const documents::DayDocuments& day);

} // namespace publishing
