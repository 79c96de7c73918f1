// The command line of quillory-sandbox.
#include "SandboxOptions.h"

#include "ReleaseSigning.h"

#include <QCommandLineParser>
#include <QHash>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace sandbox {

namespace {

// An absent option leaves value at its default and succeeds. Otherwise only a whole number from
// low to high, both ends included, is accepted. On failure a message such as "--port needs a whole
// number from 0 to 65535" goes into error.
bool readNumber(const QCommandLineParser& parser, const QString& name, qint64 low, qint64 high,
                qint64& value, QString& error) {
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    const qint64 number = parser.value(name).toLongLong(&ok);
    if (!ok || number < low || number > high) {
        error = u"--%1 needs a whole number from %2 to %3"_s.arg(name).arg(low).arg(high);
        return false;
    }
    value = number;
    return true;
}

} // namespace

// Returns std::nullopt when the sandbox should start, 0 after help and 2 after a usage error. The
// shop count and sizes fall back to the values already in options, and port, seed and latency fall
// back to fixed defaults.
std::optional<int> ParseOptions(const QStringList& arguments, SandboxOptions& options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Quillory's sandbox market: one local HTTP server that answers, as an HTTP proxy, for "
        u"every host the program talks to (the vendor server soft.quillory.com and "
        u"soft2.quillory.com, JD's item, price, description, location, shop and picture hosts, "
        u"the marketplace API gateway and own shops), from a catalogue generated from a seed. "
        u"Paths below /_fault/ on any host give chosen faults (see sandbox/README.md)."_s);
    parser.addHelpOption();
    parser.addOptions({
        {u"port"_s,
         u"Listen on 127.0.0.1 at this port; 0 picks a free one. The port is printed "
         u"alone as the first line of output."_s,
         u"P"_s, u"0"_s},
        {u"log"_s,
         u"Write one tab-separated line per answered request to FILE: method, the "
         u"absolute address as requested, status, body bytes."_s,
         u"FILE"_s},
        {u"seed"_s, u"Seed of the catalogue generator; the same seed gives the same bytes."_s,
         u"N"_s, u"1"_s},
        {u"shops"_s, u"Number of ordinary shops besides the fixed special shops."_s, u"N"_s,
         u"3"_s},
        {u"shop-size"_s, u"Products of each ordinary shop."_s, u"N"_s, u"60"_s},
        {u"big-shop-size"_s, u"Products of the big shop (over the collection limit of 2000)."_s,
         u"N"_s, u"2010"_s},
        {u"no-vendor"_s, u"Make both vendor hosts unreachable: their connections are closed "
                         u"without an answer."_s},
        {u"no-primary"_s, u"Make only the primary vendor host unreachable."_s},
        {u"latency"_s, u"Delay every answer by MS milliseconds."_s, u"MS"_s, u"0"_s},
        {u"manifest"_s, u"Write the catalogue's ground truth as JSON to FILE."_s, u"FILE"_s},
        {u"overlay"_s, u"Serve DIR/<host>/<path> before the generated catalogue."_s, u"DIR"_s},
        {u"verification-from"_s,
         u"Block as JD does a client that asks too often: from the first request for the page "
         u"of item ID on, answer every JD item page with JD's login page that asks for a "
         u"verification code."_s,
         u"ID"_s},
        {u"announce"_s,
         u"The version the vendor's version file announces, written 0.0 (default 2.2)."_s, u"V"_s,
         u"2.2"_s},
        {u"program-downloads"_s,
         u"How the vendor serves parvel.jpg and torvane.jpg: signed (for the announced "
         u"version, with .sig beside them), tampered (a byte changed after signing), unsigned "
         u"(no .sig) or older (signed for version 1.0)."_s,
         u"KIND"_s, u"signed"_s},
        {u"signing-key"_s,
         u"The Ed25519 secret key (hex) the program downloads are signed with; the sandbox's "
         u"test key by default."_s,
         u"FILE"_s, QString::fromUtf8(QUILLORY_SANDBOX_TEST_KEY)},
    });
    // parse, unlike process, neither exits nor handles --help itself. The help flag is therefore
    // checked by hand below, and an unknown option ends here with exit code 2.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(u"help"_s)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    // The sandbox takes no positional arguments, and only the first extra one is named in the
    // error.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "unexpected argument: %s\n",
                     qPrintable(parser.positionalArguments().first()));
        return 2;
    }

    QString error;
    qint64 port = 0;
    qint64 seed = 1;
    qint64 shops = options.ordinaryShops;
    qint64 shopSize = options.ordinaryShopSize;
    qint64 bigShopSize = options.bigShopSize;
    qint64 latency = 0;
    // The && chain stops at the first bad number, so error names only that option.
    const bool numbersOk = readNumber(parser, u"port"_s, 0, 65535, port, error) &&
                           readNumber(parser, u"seed"_s, 0, 1LL << 53, seed, error) &&
                           readNumber(parser, u"shops"_s, 0, 100, shops, error) &&
                           readNumber(parser, u"shop-size"_s, 1, 5000, shopSize, error) &&
                           readNumber(parser, u"big-shop-size"_s, 1, 20000, bigShopSize, error) &&
                           readNumber(parser, u"latency"_s, 0, 600000, latency, error);
    if (!numbersOk) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // The ranges checked above keep each narrowing cast lossless: a port of at most 65535 fits
    // quint16, and a latency of at most 600000 fits int.
    options.port = quint16(port);
    options.seed = quint64(seed);
    options.ordinaryShops = int(shops);
    options.ordinaryShopSize = int(shopSize);
    options.bigShopSize = int(bigShopSize);
    options.latencyMs = int(latency);
    // An unset string option reads as empty, which later code takes as off: no request log, no
    // manifest and no verification block.
    options.logFile = parser.value(u"log"_s);
    options.manifestFile = parser.value(u"manifest"_s);
    options.overlayDir = parser.value(u"overlay"_s);
    options.verificationFrom = parser.value(u"verification-from"_s);
    options.noVendor = parser.isSet(u"no-vendor"_s);
    options.noPrimary = parser.isSet(u"no-primary"_s);

    // Always holds a value, since --announce defaults to 2.2.
    options.announcedVersion = parser.value(u"announce"_s);
    static const QHash<QString, ProgramDownloads> kinds{
        {u"signed"_s, ProgramDownloads::Signed},
        {u"tampered"_s, ProgramDownloads::Tampered},
        {u"unsigned"_s, ProgramDownloads::Unsigned},
        {u"older"_s, ProgramDownloads::Older},
    };
    // The kind must match one key exactly, so case matters; any other value ends with exit code 2.
    const auto kind = kinds.constFind(parser.value(u"program-downloads"_s));
    if (kind == kinds.cend()) {
        std::fprintf(stderr, "--program-downloads takes signed, tampered, unsigned or older\n");
        return 2;
    }
    options.programDownloads = *kind;
    // --signing-key defaults to the build's test key file, so a key is always read from some path.
    // An unreadable or malformed file ends with exit code 2 before any server starts.
    options.signingKey = ReadSigningKey(parser.value(u"signing-key"_s));
    if (options.signingKey.isEmpty()) {
        std::fprintf(stderr, "cannot read a signing key from %s\n",
                     qPrintable(parser.value(u"signing-key"_s)));
        return 2;
    }
    // Every option was read and checked, so the caller goes on to start the sandbox.
    return std::nullopt;
}

} // namespace sandbox
