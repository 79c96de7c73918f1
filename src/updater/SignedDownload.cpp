// Fetching the new executable: it takes its name only once its signature holds.
#include "updater/SignedDownload.h"

#include "release/InstallProgram.h"
#include "release/Signature.h"
#include "release/UpgradeFiles.h"
#include "updater/Fetch.h"
#include "updater/VendorServer.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace updater {

bool FetchSignedProgram(const QString& version, const QString& path) {
    const QString address = VendorAddress(u"torvane.jpg"_s);
    // The download lands under the unfinished name, so the file at path stays as it was until the
    // signature has been checked.
    const QString unfinished = release::UnfinishedPath(path);
    const auto limit = CurrentWaitLimits().longWait;
    const bool fetched = FetchToFile(address, unfinished, limit);
    // The signature is fetched from the same address with ".sig" added, and only after the body
    // arrived; a failed body fetch leaves it empty, which counts as unsigned.
    const auto signature = fetched ? Fetch(address + u".sig"_s, limit) : std::nullopt;
    QFile body(unfinished);
    const bool isSigned = signature && body.open(QIODevice::ReadOnly) &&
                          release::IsSignedRelease(body, *signature, version);
    body.close();
    if (!isSigned) {
        // A refused download leaves nothing behind, and path was never touched.
        QFile::remove(unfinished);
        return false;
    }
    return release::InstallProgram(unfinished, path);
}

} // namespace updater
