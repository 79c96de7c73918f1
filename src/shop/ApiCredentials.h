// The app key pair every marketplace API request is signed with.
#pragma once

#include <QString>

namespace shop {

/// The key pair in effect. The defaults are the pair the program ships with; the secret only
/// ever enters the signature and is never sent, logged or shown.
struct ApiCredentials {
    QString appKey = QStringLiteral("0=TBUqj");
    QString appSecret = QStringLiteral("7=ijdcm");
};

} // namespace shop
