// The delete and clear commands of the list.
#pragma once

namespace app {
class Frontend;
}

namespace urls {

class UrlList;

/// Removes the selected entries and shows the new count (also when nothing was selected).
void DeleteSelectedEntries(UrlList& list, app::Frontend& frontend);

/// Removes every entry; the counter shows 0.
void ClearUrlList(UrlList& list, app::Frontend& frontend);

} // namespace urls
