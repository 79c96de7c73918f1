// The delete and clear commands of the list.
#include "urls/EditUrlList.h"

#include "app/Frontend.h"
#include "urls/UrlList.h"

namespace urls {

void DeleteSelectedEntries(UrlList& list, app::Frontend& frontend) {
    list.removeSelected();
    frontend.setCounter(CounterText(list.count()));
}

void ClearUrlList(UrlList& list, app::Frontend& frontend) {
    list.clear();
    frontend.setCounter(CounterText(list.count()));
}

} // namespace urls
