/*
 * Writes one kind's document set for a day in a fixed order. It removes the old spreadsheet, makes
 * the spreadsheet and menu folders, then writes the requisition form, one menu-requisition per
 * section, and the menu document. The progress callback is told before each step. An EngineError
 * stops the set midway.
 */
#include "documents/DaySet.h"

#include "documents/DayDocuments.h"
#include "documents/DocumentFile.h"
#include "documents/MenuDocument.h"
#include "documents/MenuRequisition.h"
#include "documents/Paths.h"
#include "documents/RequisitionForm.h"

#include <QDir>
#include <QFile>

namespace documents {

void writeDaySet(store::Base& base, const DayDocuments& day, const QStringList& productIds,
                 const DocumentProgress& progress)
{
    // show guards the optional callback, so an empty progress is simply not called.
    const auto show = [&](const QString& text) {
        if (progress)
            progress(text);
    };
    // The spreadsheet folder must exist before menuDocument runs, because building the menu
    // document writes the new spreadsheet.
    QFile::remove(spreadsheetPath(day.workFolder, day.date, day.kind));
    makeFolder(spreadsheetFolder(day.workFolder, day.date));
    const QDir folder(menuFolder(day.workFolder, day.date, day.kind));
    makeFolder(folder.path());

    show(QStringLiteral("Создаем Требование-накладную"));
    writeDocument(folder.filePath(QStringLiteral("Требование-накладная.html")), requisitionForm(base, day, productIds));
    for (const QString& section : day.sections) {
        // The wait-panel text separates its lines with a bare CR.
        show(QStringLiteral("Создаем Меню-требование\rРаздел: %1\rПодраздел: %2").arg(day.kind, section));
        writeDocument(folder.filePath(section + QStringLiteral(".html")), menuRequisition(base, day, section, productIds));
    }
    writeDocument(folder.filePath(QStringLiteral("Меню.html")), menuDocument(base, day, progress));
}

} // namespace documents
