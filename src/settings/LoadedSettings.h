#pragma once

#include <QString>

namespace store {
class Base;
}

namespace settings {

// Everything a working mode takes from the `Setting` table of its base when it starts.
struct LoadedSettings
{
    bool recalculationPending = false;
    bool useServer = false;
    QString serverAddress;
    QString serverPortText;
    // The client's port: 0 for a text that is not a number or not a valid port.
    int serverPort = 0;
    QString serverLogin;
    QString serverPassword;
    bool insertLogo = false;
    QString okudRequisition;
    QString okudCard;
    QString okpo;
    QString organisation;
    QString sortNaklColumn;
    QString sortNaklDirection;
    QString sortGramColumn;
    QString sortGramDirection;
    int tochDeng = 0;
    int tochVes1p = 0;
    int tochVesNp = 0;
};

LoadedSettings loadSettings(store::Base& base);

} // namespace settings
