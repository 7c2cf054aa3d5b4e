/*
 * Builds the day's publish request by passing the credentials, menuOfDay's result and the text
 * documents::Menu makes to publishRequest.
 */
#include "publishing/DayRequests.h"

#include "documents/DayDocuments.h"
#include "documents/MenuText.h"
#include "publishing/ServerSettings.h"

namespace publishing {

QString publishRequestForDay(store::Base& base, const Credentials& credentials,
                             const documents::DayDocuments& day)
{
    return publishRequest(credentials, menuOfDay(base, day.kind, day.date),
                          documents::Menu(base, day, QString(), 1));
}

} // namespace publishing
