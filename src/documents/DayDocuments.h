#pragma once

#include "settings/Signatures.h"

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

namespace documents {

// What the day's documents of one menu kind are built from, besides the tables themselves.
struct DayDocuments
{
    QString workFolder;
    QString date; // the date text, as it names the day folder
    QString kind;
    QString kindId; // the kind number as decimal text
    QStringList sections; // in the order of the section list
    settings::SignatureTexts signatures; // pol_1 to pol_14
    QString organisation;
    QString okud; // of the requisition-invoice
    QString okpo;
    bool insertLogo = false;
    int tochDeng = 2;
    int tochVes1p = 3;
    int tochVesNp = 3;

    // pol_n, n from 1 to 14.
    const QString& pol(int n) const { return signatures[n - 1]; }
};

// Reads the kind's sections, signatures and the settings the documents print from the open
// base. A kind whose section table cannot be read has no sections.
DayDocuments readDayDocuments(store::Base& base, const QString& workFolder, const QString& date,
                              const QString& kind, const QString& kindId);

} // namespace documents
