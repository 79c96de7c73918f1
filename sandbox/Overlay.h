#pragma once
// Files under DIR/<host>/<path>, served before the generated catalogue so a user can try the
// program on saved pages of their own.

#include "HttpTypes.h"

#include <QDir>
#include <optional>

namespace sandbox {

class Overlay {
public:
    explicit Overlay(const QString& folder);

    std::optional<HttpResponse> answer(const HttpRequest& request) const;

private:
    QString m_folder; // empty: no overlay
};

} // namespace sandbox
