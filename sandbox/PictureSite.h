#pragma once
// The picture hosts: JD's picture servers, the marketplace's picture space, and the
// marketplace's placeholder picture on any host.

#include "Catalogue.h"
#include "HttpTypes.h"

#include <QHash>
#include <QSize>

namespace sandbox {

class PictureSite {
public:
    explicit PictureSite(const Catalogue& catalogue);

    static bool handles(const HttpRequest& request);
    HttpResponse answer(const HttpRequest& request);

private:
    // Pictures are drawn once per kind, size and variant, then served from memory.
    const QByteArray& bytes(PictureKind kind, QSize size, quint32 variant);

    const Catalogue& m_catalogue;
    QHash<QString, QByteArray> m_drawn;
};

} // namespace sandbox
