// The import command: a URL file's addresses become list entries with their titles.
#pragma once

#include <QString>

namespace app {
class Frontend;
}

namespace urls {

class UrlList;

/// Accepted addresses taken from one file; the rest goes to an overflow file.
inline constexpr int ImportLimit = 1000;

struct ImportOutcome {
    bool ran = false;      ///< a file name holding "txt" was chosen
    bool fileRead = false; ///< that file could be opened
    int added = 0;
    QString overflowFile; ///< the overflow file written, or ""
    QString csvPath;      ///< the CSV path to propose; "" when the import did not run
};

/// Asks for a URL file through frontend, appends an entry "网址ID:" id "：" title for each of its
/// first ImportLimit products (values that ReadUrlFile keeps; the id is the digits of the "id"
/// parameter, the title is read from that id's JD item page; an unreadable page gives an empty
/// title), and writes the later ones to "超出的网址" + second + ".txt" in the program folder after
/// showing a message once. The counter follows every entry. Entries already in the list are added
/// again. A stop the user asks for (Frontend::stopRequested) ends the import after the entry in
/// hand. With readAhead, the requests of the next few titles go out before a title is read, over
/// several connections; the entries are the same.
ImportOutcome ImportUrlFile(UrlList& list, app::Frontend& frontend, bool readAhead);

} // namespace urls
