// libFuzzer target for the texts that come from the user: number texts, kind and section
// names, and the identifiers built from them. Built and run by scripts/fuzz.sh.

#include "menu/NameRule.h"
#include "numbers/NumberText.h"
#include "store/Error.h"
#include "store/Naming.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void numberText(const QString& text)
{
    const QString normal = numbers::chislo(text);
    // The normal form is a fixed point, and every display of it is a number text again.
    require(numbers::chislo(normal) == normal);
    for (int toch = 0; toch <= 8; ++toch) {
        const QString shown = numbers::VivodDan(normal, toch, 0);
        double value = 0;
        require(shown.isEmpty() || numbers::parseNumberText(numbers::chislo(shown), &value));
    }
    numbers::tochdvoetoch(text);
    numbers::multiplyTexts(text, normal);
    numbers::addTexts({text, normal, text});
}

void nameRule(const QString& name)
{
    const bool allowed = menu::addRefusal(name, menu::NameOf::Kind).isEmpty();
    if (!allowed)
        return;
    // A name the rule lets through always makes identifiers that can be quoted, and
    // the quoted form cannot end early.
    for (const QString& table : {store::sectionTable(name), store::dishTable(name, name), store::weightTable(name, name)}) {
        const QString quoted = store::quoteIdent(table);
        require(quoted.count(QLatin1Char(']')) == 1 && quoted.endsWith(QLatin1Char(']')));
    }
}

void quoting(const QString& identifier)
{
    try {
        const QString quoted = store::quoteIdent(identifier);
        require(quoted == QLatin1Char('[') + identifier + QLatin1Char(']'));
        require(!identifier.contains(QLatin1Char(']')) && !identifier.contains(QLatin1Char('"')) &&
                !identifier.contains(QLatin1Char('\'')) && !identifier.contains(QLatin1Char(';')));
    } catch (const EngineError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    numberText(text);
    nameRule(text);
    quoting(text);
    return 0;
}
