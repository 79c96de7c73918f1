// quillory-sandbox: wires the options, the sites and the server.

#include "Catalogue.h"
#include "HttpServer.h"
#include "Manifest.h"
#include "RequestLog.h"
#include "Router.h"
#include "SandboxOptions.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"quillory-sandbox"_s);

    sandbox::SandboxOptions options;
    // A returned exit code ends the program at once: 0 after help, 2 after a usage error.
    if (const auto exitCode = sandbox::ParseOptions(app.arguments(), options)) {
        return *exitCode;
    }

    sandbox::RequestLog log(options.logFile);
    // An empty path means no log, and a path that cannot be opened ends the run with code 1.
    if (!options.logFile.isEmpty() && !log.isOpen()) {
        std::fprintf(stderr, "cannot write the log file %s\n", qPrintable(options.logFile));
        return 1;
    }
    const sandbox::Catalogue catalogue(options);
    if (!options.verificationFrom.isEmpty() && !catalogue.item(options.verificationFrom)) {
        std::fprintf(stderr, "--verification-from names no item of the catalogue: %s\n",
                     qPrintable(options.verificationFrom));
        return 2;
    }
    if (!options.manifestFile.isEmpty()) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves no partial manifest.
        QSaveFile manifest(options.manifestFile);
        if (!manifest.open(QIODevice::WriteOnly) ||
            manifest.write(sandbox::ManifestJson(catalogue, options.seed)) < 0 ||
            !manifest.commit()) {
            std::fprintf(stderr, "cannot write the manifest %s\n",
                         qPrintable(options.manifestFile));
            return 1;
        }
    }
    sandbox::Router router(options, catalogue);
    // The router is declared before the server and so outlives it, which the reference captured by
    // the handler relies on.
    sandbox::HttpServer server(
        [&router](const sandbox::HttpRequest& request) { return router.answer(request); }, log);
    if (!server.listen(options.port)) {
        std::fprintf(stderr, "cannot listen on port %u: %s\n", unsigned(options.port),
                     qPrintable(server.errorString()));
        return 1;
    }
    // With port 0 the server picks a free port, so the bound one is printed and flushed at once
    // for a parent reading through a pipe.
    std::printf("%u\n", unsigned(server.port()));
    std::fflush(stdout);
    return app.exec();
}
