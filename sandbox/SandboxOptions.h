#pragma once
// The command line of quillory-sandbox.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

// How the vendor serves its program downloads (the updater and the new executable).
enum class ProgramDownloads {
    Signed,   // signed for the announced version
    Tampered, // a byte changed after signing
    Unsigned, // no signature beside them
    Older,    // signed for an older version than the one announced
};

struct SandboxOptions {
    quint16 port = 0;
    QString logFile;
    quint64 seed = 1;
    int ordinaryShops = 3; // shops of a few dozen products besides the fixed special shops
    int ordinaryShopSize = 60;
    int bigShopSize = 2010;
    bool noVendor = false;
    bool noPrimary = false;
    int latencyMs = 0;
    QString manifestFile;
    QString overlayDir;
    QString verificationFrom; // item id from whose page on JD answers item pages with its login
    QString announcedVersion = QStringLiteral("2.2"); // the body of the vendor's version file
    ProgramDownloads programDownloads = ProgramDownloads::Signed;
    QByteArray signingKey; // the Ed25519 secret key the program downloads are signed with
};

// Reads the options; prints help or an error and gives the exit code when the program should
// end at once.
std::optional<int> ParseOptions(const QStringList& arguments, SandboxOptions& options);

} // namespace sandbox
