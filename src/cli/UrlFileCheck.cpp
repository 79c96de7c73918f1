// The check of a URL file before a command works through it.
#include "cli/UrlFileCheck.h"

#include "urls/JdItemId.h"
#include "urls/UrlFile.h"

using namespace Qt::StringLiterals;

namespace cli {

QString UrlFileForms() {
    return u"Each line holds one of: %1, %2, or the id N."_s.arg(urls::UrlFileLine(u"N"_s),
                                                                 urls::JdItemPageAddress(u"N"_s));
}

int CheckUrlFile(const QString& path, ExitCode unreadable) {
    // One product is enough to know; the command reads the file again as it works.
    const urls::UrlFileValues values = urls::ReadUrlFile(path, 1);
    if (!values.read) {
        Err() << u"Cannot read the URL file %1\n"_s.arg(path);
        return unreadable;
    }
    if (values.kept.isEmpty()) {
        Err() << u"No product address in %1. "_s.arg(path) << UrlFileForms() << u'\n';
        return Failure;
    }
    return Success;
}

} // namespace cli
