#pragma once
// The vendor server under both host names: start page, version file, support files,
// parameter pages, downloads and the pages that the program only opens in a browser.

#include "HttpTypes.h"
#include "SandboxOptions.h"

#include <QHash>

namespace sandbox {

class VendorSite {
public:
    VendorSite(const QString& sampleItemAddress, const SandboxOptions& options);

    static bool isVendorHost(const QString& host);
    HttpResponse answer(const HttpRequest& request) const;

private:
    QHash<QString, HttpResponse> m_files; // by path
};

} // namespace sandbox
