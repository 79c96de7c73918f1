// The export command: the list's ids written as a URL file.
#pragma once

namespace app {
class Frontend;
}

namespace urls {

class UrlList;

/// Asks for a file name through frontend and, when it holds "txt", writes the URL file line of
/// every entry's id there (GBK, CR LF, replacing the file), selects every entry and reports
/// "导出" + count + "条网址完成". A file that cannot be written is reported and changes nothing
/// else. True when a file was written.
[[nodiscard]] bool ExportUrlFile(UrlList& list, app::Frontend& frontend);

} // namespace urls
