/*
 * Gathers into one DayDocuments value everything the day's documents print besides the tables.
 * That is the given folder, date and kind, the kind's section names, its signatures, and from the
 * settings the organisation, form codes, logo switch and three precisions.
 */
#include "documents/DayDocuments.h"

#include "menu/MenuStructure.h"
#include "settings/Organisation.h"
#include "settings/SettingRows.h"

namespace documents {

DayDocuments readDayDocuments(store::Base& base, const QString& workFolder, const QString& date,
                              const QString& kind, const QString& kindId)
{
    DayDocuments day;
    day.workFolder = workFolder;
    day.date = date;
    day.kind = kind;
    day.kindId = kindId;
    // When listSections gives no value the section list stays empty, and writeDaySet then writes
    // no menu-requisitions.
    if (const auto sections = menu::listSections(base, kind))
        for (const menu::Section& section : *sections)
            day.sections << section.name;
    // The kind id is kept as text and converted only here; text that is not a number converts to
    // 0.
    day.signatures = settings::readSignatures(base, kindId.toLongLong());
    day.organisation = settings::organisationName(base);
    day.okud = settings::readSetting(base, settings::set1::okudRequisition);
    day.okpo = settings::readSetting(base, settings::set1::okpo);
    day.insertLogo = settings::isOn(base, settings::set1::insertLogo);
    day.tochDeng = settings::readPrecision(base, settings::set2::tochDeng);
    day.tochVes1p = settings::readPrecision(base, settings::set2::tochVes1p);
    day.tochVesNp = settings::readPrecision(base, settings::set2::tochVesNp);
    return day;
}

} // namespace documents
