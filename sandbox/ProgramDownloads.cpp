// The vendor's version file and program downloads, served as the options ask.
#include "ProgramDownloads.h"

#include "ReleaseSigning.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// The programs take a download as the announced version written 0.0, rounded half away from zero.
QString versionText(const QString& announced) {
    bool isNumber = false;
    const double value = announced.trimmed().toDouble(&isNumber);
    return isNumber ? QString::number(std::round(value * 10) / 10, 'f', 1) : announced;
}

HttpResponse octets(const QByteArray& body) {
    return HttpResponse::withBody(200, "application/octet-stream", body);
}

} // namespace

QHash<QString, HttpResponse> ProgramDownloadFiles(const SandboxOptions& options) {
    const QString tool = u"/soft/torvane/"_s;
    QHash<QString, HttpResponse> files;
    files.insert(tool + u"s_ver.txt"_s,
                 HttpResponse::withBody(200, "text/plain", options.announcedVersion.toLatin1()));
    const QString signedVersion = options.programDownloads == ProgramDownloads::Older
                                      ? u"1.0"_s
                                      : versionText(options.announcedVersion);
    for (const QString& name : {u"parvel"_s, u"torvane"_s}) {
        // Not programs: stand-ins that the programs check and store, and that only write down
        // what they were started with when they are run.
        QByteArray body = "#!/bin/sh\n# quillory sandbox stand-in for " + name.toLatin1() + ' ' +
                          options.announcedVersion.toLatin1() + "\necho \"$*\" > " +
                          name.toLatin1() + "-arguments.txt\n";
        const QByteArray signature = SignRelease(options.signingKey, signedVersion, body);
        if (options.programDownloads == ProgramDownloads::Tampered) {
            body[body.size() - 2] = 'X';
        }
        files.insert(tool + name + u".jpg"_s, octets(body));
        if (options.programDownloads != ProgramDownloads::Unsigned) {
            files.insert(tool + name + u".jpg.sig"_s, octets(signature));
        }
    }
    return files;
}

} // namespace sandbox
