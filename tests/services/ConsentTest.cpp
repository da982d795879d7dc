/*
 * Takes consent requests through to a local HTTP server that answers on a thread of its own. The
 * single test walks through the consent states in order, as each step depends on what the ones
 * before have set up.
 */
#include <httplib.h>

#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "services/consent/DataProtection.h"
#include "support/EngineTest.h"

namespace Brimo::GDPR {
namespace {

/// Runs a consent service that confirms whatever it is sent.
class ConsentTest : public EngineTest {
protected:
    ConsentTest() {
        server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(R"({"Status":0,"ConsentData":)" + request.body + "}", "application/json");
        });
        address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Http::SetLockstep(10.0);
    }
    ~ConsentTest() override {
        // The engine goes first, while the server still answers; stop() then lets the listening
        // thread return.
        engine.reset();
        server.stop();
    }

    bool Succeeds(decltype(DataProtection::GetConsent) request, const UserData& userData) {
        std::optional<ConsentStatus> answer;
        request(userData, {this, [&](ConsentStatus status) { answer = status; }});
        // Waits for the answer before returning, as the callback writes to a local variable.
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer == ConsentStatus::success;
    }

    httplib::Server server;
    std::string address;
    // Declared last, so it is destroyed and joined first, before the server that it uses.
    std::jthread thread;
};

TEST_F(ConsentTest, ConsentIsGivenOnceAndUpdatedOnlyOnAChange) {
    using namespace DataProtection;
    const UserData user{{IdType::InstallId, "one"}};
    EXPECT_FALSE(Succeeds(GetConsent, user)) << "not initialised";
    EXPECT_THROW(Init(App::BrimoTrail, std::vector(6, IdType::UserGuid)), std::invalid_argument);
    Init(App::BrimoTrail, std::vector{IdType::InstallId});
    EXPECT_FALSE(Succeeds(GetConsent, user)) << "no address";

    Settings::Set("consentAddress", address);
    EXPECT_FALSE(Succeeds(GetConsent, {})) << "an identifier is missing";
    EXPECT_FALSE(Succeeds(UpdateConsent, user) || haveConsent());
    EXPECT_TRUE(Succeeds(GetConsent, user) && haveConsent());
    // Consent is there by now, so asking again fails, as does an update with the same identifier;
    // the new one at the end is taken.
    EXPECT_FALSE(Succeeds(GetConsent, user));
    EXPECT_FALSE(Succeeds(UpdateConsent, user));
    EXPECT_FALSE(Succeeds(UpdateConsent, {{IdType::InstallId, ""}}));
    EXPECT_TRUE(Succeeds(UpdateConsent, {{IdType::InstallId, "two"}}));
}

}  // namespace
}  // namespace Brimo::GDPR
