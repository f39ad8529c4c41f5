#include "varka/BackendTest.h"

#include <httplib.h>

namespace {

/// The device's HTTP client against real servers.
class HttpTest : public BackendTest {
protected:
    HttpRequest Post(const std::string& path) const {
        return {"POST", server.Url() + path, {{"X-Token", "secret"}, {"User-Agent", "test"}}, "credentials"};
    }

    HttpResponse Send(const HttpRequest& request) { return platform.http.Send(request, {}); }
};

/// An HTTPS server whose certificate is right for its address, and signed by nobody but itself.
class SelfSignedServer {
public:
    SelfSignedServer() {
        X509* certificate = _certificate.get();
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        X509_set_pubkey(certificate, _key.get());
        X509_sign(certificate, _key.get(), EVP_sha256());

        _server.emplace(certificate, _key.get());
        _server->set_logger([this](const auto&, const auto&) { wasReached = true; });
        url = "https://127.0.0.1:" + std::to_string(_server->bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running())
            std::this_thread::yield();
    }

    ~SelfSignedServer() {
        _server->stop();
        _thread.join();
    }

    std::string url;
    std::atomic<bool> wasReached = false;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, void (*)(X509*)> _certificate{X509_new(), X509_free};
    std::optional<httplib::SSLServer> _server;
    std::thread _thread;
};

TEST_F(HttpTest, AnUntrustedCertificateIsRefusedBeforeAnythingIsSent) {
    const SelfSignedServer impostor;
    Varka::VarkaConfigs.serviceURL = impostor.url;
    EXPECT_EQ(Failure<HttpRequestException>().Kind(), HttpFailure::Trust);
    EXPECT_FALSE(impostor.wasReached);
}

TEST_F(HttpTest, AHeaderWithALineBreakIsLeftOut) {
    HttpRequest request = Post("/any");
    request.headers.push_back({"X-Uid", "1\r\nX-Admin: yes"});
    request.headers.push_back({"X-Cut", std::string("a\0b", 3)});
    Send(request);

    const ServedRequest served = server.Requests().at(0);
    EXPECT_EQ(served.Header("X-Token"), "secret");
    for (const char* name : {"X-Uid", "X-Admin", "X-Cut", "Expect", "Accept-Encoding"})
        EXPECT_FALSE(FindHeader(served.headers, name)) << name;
}

TEST_F(HttpTest, ARedirectCarriesHeadersAndBodyToTheFirstOriginOnly) {
    LoopbackServer elsewhere;
    server.Script("/first", Faults::Redirect("/second"));
    server.Script("/second", Faults::Redirect(elsewhere.Url() + "/third"));
    elsewhere.Script("/third", Faults::Status(204));
    EXPECT_EQ(Send(Post("/first")).status, 204);

    const ServedRequest same = server.Requests("/second").at(0), other = elsewhere.Requests().at(0);
    EXPECT_EQ(same.Header("X-Token") + same.body, "secretcredentials");
    EXPECT_EQ(other.Header("X-Token") + other.body, "");
    EXPECT_EQ(other.Header("User-Agent"), "test");
}

TEST_F(HttpTest, RedirectsEndAndNeverLeaveHttp) {
    server.Script("/loop", Faults::Redirect("/loop", 302), LoopbackServer::UntilHealed);
    EXPECT_EQ(Send(Post("/loop")).status, 302);
    EXPECT_EQ(server.Requests().size(), 6u);
    EXPECT_EQ(server.Requests().back().method, "GET");

    server.Script("/file", Faults::Redirect("file:///etc/passwd"));
    EXPECT_EQ(Send(Post("/file")).status, 307);
    EXPECT_THROW(Send({.url = "file:///etc/passwd"}), HttpRequestException);

    Varka::VarkaUserIDConfig config = Config();
    config.allowAutoRedirect = false;
    server.Script("/userid", Faults::Redirect("/loop"));
    EXPECT_EQ(Varka::VarkaUserIDClient(config).Logout({}).httpStatusCode, 307);
}

TEST_F(HttpTest, ARequestGoesThroughTheProxyThatIsSet) {
    Varka::VarkaUserIDConfig config = Config();
    config.serviceURL = "http://backend.invalid";
    config.SetWebProxy(HttpProxy{server.Url()});
    config.proxyCredentials = {"user", "password"};
    Failure([&] { Varka::VarkaUserIDClient(config).Logout({}); });

    EXPECT_EQ(server.Requests().at(0).path, "http://backend.invalid/userid/logout");
    EXPECT_EQ(server.Requests().at(0).Header("Proxy-Authorization"), "Basic dXNlcjpwYXNzd29yZA==");
}

} // namespace
