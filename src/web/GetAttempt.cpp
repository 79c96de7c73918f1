// One GET attempt on this thread's client, with the rules every request keeps.
#include "web/GetAttempt.h"

#include "web/HttpClient.h"

using namespace Qt::StringLiterals;

namespace web {

GetAttempt::GetAttempt(const QUrl& url, Finished finished)
    : m_url(url), m_finished(std::move(finished)), m_easy(curl_easy_init()) {
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_error.data());
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &GetAttempt::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    // Each hop is checked here before it is followed; curl may not even try another scheme.
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(m_easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    // What a browser sends; curl unpacks the answer, which counts against the bound unpacked.
    curl_easy_setopt(m_easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
    send();
}

GetAttempt::~GetAttempt() {
    Client().stop(m_easy);
    curl_easy_cleanup(m_easy);
}

void GetAttempt::send() {
    m_body.clear();
    m_error[0] = '\0';
    curl_easy_setopt(m_easy, CURLOPT_URL, m_url.toEncoded().constData());
    // Always set, so that curl never reads a proxy from the environment on its own: "" is none.
    curl_easy_setopt(m_easy, CURLOPT_PROXY, ProxyFor(m_url).toEncoded().constData());
    Client().start(m_easy, [this](CURLcode result) { hopEnded(result); });
}

size_t GetAttempt::onBody(char* data, size_t size, size_t count, void* attempt) {
    auto& self = *static_cast<GetAttempt*>(attempt);
    const auto bytes = static_cast<qint64>(size * count);
    if (self.m_body.size() + bytes > MaxAnswerBytes) {
        self.m_tooLarge = true;
        return 0; // curl ends the transfer
    }
    self.m_body.append(data, static_cast<qsizetype>(bytes));
    return size * count;
}

void GetAttempt::hopEnded(CURLcode result) {
    Attempt attempt;
    attempt.complete = true;
    attempt.finalUrl = m_url;
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    attempt.status = static_cast<int>(status);
    const char* contentType = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_CONTENT_TYPE, &contentType);
    attempt.contentType = QByteArray(contentType);
    if (m_tooLarge) {
        attempt.transportError = true;
        attempt.refusal = Shortfall::TooLarge;
        attempt.errorText = u"an answer larger than %1 bytes"_s.arg(MaxAnswerBytes);
        end(std::move(attempt));
        return;
    }
    if (result != CURLE_OK) {
        attempt.transportError = true;
        attempt.errorText =
            QString::fromUtf8(m_error[0] != '\0' ? m_error.data() : curl_easy_strerror(result));
        attempt.body = std::move(m_body);
        end(std::move(attempt));
        return;
    }
    const char* location = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_URL, &location);
    if (location == nullptr) {
        attempt.body = std::move(m_body);
        end(std::move(attempt));
        return;
    }
    const QUrl next = QUrl::fromEncoded(QByteArray(location));
    if (!IsHttpAddress(next)) {
        attempt.transportError = true;
        attempt.refusal = Shortfall::NotHttp;
        attempt.errorText = u"redirected to an address that is not http"_s;
    } else if (m_redirects >= MaxRedirects) {
        attempt.transportError = true;
        attempt.errorText = u"more than %1 redirects"_s.arg(MaxRedirects);
    } else {
        ++m_redirects;
        m_url = next;
        send();
        return;
    }
    end(std::move(attempt));
}

void GetAttempt::end(Attempt attempt) {
    // The callback may delete this attempt: nothing of it is touched afterwards.
    const Finished finished = m_finished;
    finished(std::move(attempt));
}

} // namespace web
