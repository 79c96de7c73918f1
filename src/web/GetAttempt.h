// One GET attempt on this thread's client, with the rules every request keeps.
#pragma once

#include "web/Network.h"

#include <QByteArray>
#include <QUrl>
#include <array>
#include <curl/curl.h>
#include <functional>

namespace web {

/// Sends a GET of url at construction. Redirects are followed only to http addresses and at most
/// MaxRedirects of them; an answer above MaxAnswerBytes is cut off as it arrives. finished gets
/// the outcome once, from the event loop; deleting the attempt before then cancels it.
class GetAttempt {
public:
    static constexpr int MaxRedirects = 50;

    using Finished = std::function<void(Attempt attempt)>;

    GetAttempt(const QUrl& url, Finished finished);
    ~GetAttempt();
    GetAttempt(const GetAttempt&) = delete;
    GetAttempt& operator=(const GetAttempt&) = delete;

private:
    void send();
    void hopEnded(CURLcode result);
    void end(Attempt attempt);
    static size_t onBody(char* data, size_t size, size_t count, void* attempt);

    QUrl m_url; ///< the address of the hop under way
    Finished m_finished;
    CURL* m_easy;
    int m_redirects = 0;
    QByteArray m_body;
    bool m_tooLarge = false;
    std::array<char, CURL_ERROR_SIZE> m_error{};
};

} // namespace web
