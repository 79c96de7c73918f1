// quillory-skin SOURCES OUT: builds a skin file from a folder of PNG pictures and numbers.txt.
#include "skin/SkinSources.h"
#include "web/WholeFile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is the first argument, so exactly two operands are expected; a wrong
    // count exits with 2, other failures with 1.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quillory-skin SOURCES_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    const skin::SkinSourcesResult sources = skin::ReadSkinSources(arguments.at(1));
    // A non-empty problem text means the sources could not be read; it is printed as it stands.
    if (!sources.problem.isEmpty()) {
        std::fprintf(stderr, "quillory-skin: %s\n", qUtf8Printable(sources.problem));
        return 1;
    }
    const QByteArray bytes = skin::SkinFileBytes(sources.entries);
    // The size limit is checked on the built bytes before anything is written, so no oversized
    // file reaches the output path.
    if (bytes.size() > skin::kMaxFileBytes) {
        std::fprintf(stderr, "quillory-skin: the skin is over %lld bytes\n",
                     static_cast<long long>(skin::kMaxFileBytes));
        return 1;
    }
    if (!web::WriteWholeFile(arguments.at(2), bytes, web::DiskSync::Skip)) {
        std::fprintf(stderr, "quillory-skin: cannot write %s\n", qUtf8Printable(arguments.at(2)));
        return 1;
    }
    return 0;
}
