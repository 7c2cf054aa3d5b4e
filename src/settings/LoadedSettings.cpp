/*
 * Reads one snapshot of the Setting table into LoadedSettings, each field by its own query through
 * the row functions. The switches compare with "1", set_1 row 6 arrives decrypted, and the
 * precisions arrive truncated and clamped to their lists.
 */
#include "settings/LoadedSettings.h"

#include "settings/Organisation.h"
#include "settings/ServerPort.h"
#include "settings/SettingRows.h"

namespace settings {

LoadedSettings loadSettings(store::Base& base)
{
    // Sort settings live in set_2; every other text here is read from set_1.
    const auto sortSetting = [&base](int row) { return readSetting(base, row, SettingColumn::Set2); };
    LoadedSettings loaded;
    loaded.recalculationPending = isOn(base, set1::recalculationPending);
    loaded.useServer = isOn(base, set1::useServer);
    loaded.serverAddress = readSetting(base, set1::serverAddress);
    loaded.serverPortText = readSetting(base, set1::serverPort);
    // Both forms are kept: the text as typed for the page, and the number the client dials. That
    // number is 0 when checkPort finds no number or refuses the text.
    loaded.serverPort = checkPort(loaded.serverPortText).port;
    loaded.serverLogin = readSetting(base, set1::serverLogin);
    loaded.serverPassword = readSetting(base, set1::serverPassword);
    loaded.insertLogo = isOn(base, set1::insertLogo);
    loaded.okudRequisition = readSetting(base, set1::okudRequisition);
    loaded.okudCard = readSetting(base, set1::okudCard);
    loaded.okpo = readSetting(base, set1::okpo);
    loaded.organisation = organisationName(base);
    loaded.sortNaklColumn = sortSetting(set2::sortNaklColumn);
    loaded.sortNaklDirection = sortSetting(set2::sortNaklDirection);
    loaded.sortGramColumn = sortSetting(set2::sortGramColumn);
    loaded.sortGramDirection = sortSetting(set2::sortGramDirection);
    loaded.tochDeng = readPrecision(base, set2::tochDeng);
    loaded.tochVes1p = readPrecision(base, set2::tochVes1p);
    loaded.tochVesNp = readPrecision(base, set2::tochVesNp);
    return loaded;
}

} // namespace settings
