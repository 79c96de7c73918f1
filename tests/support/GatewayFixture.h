// Serving marketplace API answers from a fixture server: the request's timestamp and sign are
// only known when it is sent, so the answer is served for every second of a short window.
#pragma once

#include "app/Clock.h"
#include "shop/ApiCredentials.h"
#include "shop/ItemApi.h"
#include "shop/RequestSigning.h"
#include "support/FixtureServer.h"
#include "vendor/ParameterSlots.h"

#include <QDateTime>

namespace testing {

/// Answers a request for itemId and fields signed with credentials at any second from now on for
/// the next minute.
inline void ServeGatewayAnswer(FixtureServer& server, const shop::ApiCredentials& credentials,
                               const QStringList& slots, const QString& itemId,
                               const QString& fields, const QByteArray& answer) {
    const QDateTime now = app::Now();
    for (int second = -1; second <= 60; ++second) {
        server.serve(shop::ApiRequestAddress(credentials, slots, itemId, fields,
                                             shop::ApiTimestamp(now.addSecs(second))),
                     answer);
    }
}

} // namespace testing
