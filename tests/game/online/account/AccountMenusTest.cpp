#include "app/StandIns.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/foundation/AppInterface.h"
#include "game/menus/UIManager.h"
#include "game/online/account/UserAccountMenu.h"
#include "game/online/account/UserLoginMenu.h"
#include "game/online/identity/UserIDServiceHandler.h"
#include "support/game/GameTest.h"
#include "varka/config/VarkaConfigs.h"

using UiProbe::ShowsText;

namespace {

// Passes each call on to UserIDServiceHandler and holds no state, so the prompts behind this
// interface are the game's own and open real windows.
class EmailHandler : public IUserIDServiceEmailHandler {
public:
    void PromptFailedSessionSetupAndRetryOrRelogin(UserIDService& service, RetryLogin retry) override {
        UserIDServiceHandler::PromptFailedSessionSetupAndRetryOrRelogin(service, std::move(retry));
    }
    void PromptUserEmailRelogin(UserIDService& service) override {
        UserIDServiceHandler::PromptUserEmailRelogin(service);
    }
    std::string SupportEmail() const override { return UserIDServiceHandler::SupportEmail(); }
};

/// The running game, with e-mail accounts turned on.
class AccountMenusTest : public GameTest {
protected:
    void SetUp() override {
        player.Start();
        RestartService();
    }

    // Destroys the previous service and begins a new run against whatever identity is stored at
    // that moment. AppInterface holds a plain pointer into this fixture, and it is set before
    // initialization so that menus opened by a prompt find this service. The returned task is not
    // waited for: its result arrives while later calls run the game.
    void RestartService() {
        service.emplace(std::make_shared<UserIDServiceHandler>(), std::make_shared<EmailHandler>());
        AppInterface::UserIDService = &*service;
        service->StartInitializationAsync(true);
    }

    static UIManager& Menus() { return *AppInterface::UIManager; }
    static Ref<UserLoginMenu> Form() { return Menus().GetMenuOfType<UserLoginMenu>(); }
    // A text that never appears uses up the whole limit, so expecting false here also gives late
    // messages their chance to turn up.
    bool Shows(std::string_view text) {
        return player.RunUntil([&] { return ShowsText(text); }, 1);
    }

    void TypeInto(const std::string& field, const std::string& text) {
        player.Tap(field);
        player.Send(TextEvent{text});
    }

    // Writes to the fields directly, so it also works where a field is locked against the player.
    // An omitted password2 is written as empty text, which clears what an earlier submission left
    // there.
    static void Submit(const std::string& email, const std::string& password1, const std::string& password2 = {}) {
        Form()->emailInputField->SetText(email);
        Form()->password1InputField->SetText(password1);
        Form()->password2InputField->SetText(password2);
        Form()->submitButton->Click();
    }

    StandInServer& server = player.game.GetStandIns().server;
    std::optional<UserIDService> service;
};

TEST_F(AccountMenusTest, AnAddressIsLinkedAndItsPasswordChanged) {
    Menus().ShowUserAccountMenu();
    // No frame has run since the window opened, so this sees the state before the answer arrives.
    EXPECT_TRUE(ShowsText("Loading..."));
    player.Tap("Link Email");
    TypeInto("Body/Email", "cook@example.com");
    TypeInto("Password1", "password");
    TypeInto("Password2", "password");
    player.Tap("Create");
    EXPECT_TRUE(Shows("Please check your email to finish account creation."));
    player.Send(KeyEvent{Key::Back});
    EXPECT_TRUE(Shows("cook@example.com"));

    player.Tap("ChangePassword");
    ExpectError("ChangePasswordAsync");
    Submit("cook@example.com", "not the password", "new password");
    EXPECT_TRUE(Shows("Unable to change password.  Please try again."));
    // A refused change keeps the form open with its address locked. The next submission can
    // therefore correct only the passwords.
    EXPECT_FALSE(Form()->emailInputField->interactable);
    Submit("cook@example.com", "password", "new password");
    EXPECT_TRUE(Shows("Your password was successfully changed."));
    EXPECT_FALSE(Form());
}

TEST_F(AccountMenusTest, FieldsAreCheckedBeforeAnythingIsSent) {
    Menus().ShowCreateAccountMenu();
    // The second row has 7 characters but 14 bytes in UTF-8, so its error proves that characters
    // are counted. It also differs from its repetition, as does the empty one in the last row, yet
    // the length error wins: lengths are checked before equality.
    const std::array<const char*, 4> cases[] = {
        {"cook", "password", "password", "Invalid Email"},
        {"a@b.c", "ééééééé", "password", "Password must be at least 8 characters."},
        {"a@b.c", "password", "passw0rd", "Passwords do not match."},
        {"a@b.c", "password", "", "Password must be at least 8 characters."},
    };
    for (const auto& [email, password1, password2, error] : cases) {
        Submit(email, password1, password2);
        EXPECT_TRUE(Shows(error)) << error;
    }
    EXPECT_TRUE(server.Requests("/userid/email").empty());

    Menus().ShowResetPasswordMenu();
    // A reset needs the address alone, so the empty password that failed above is accepted here.
    Submit("a@b.c", "");
    EXPECT_TRUE(Shows("Please check your email for password resetting instructions."));
}

TEST_F(AccountMenusTest, AnErrorLeavesBothWindowsUsable) {
    ExpectError("No AppId configured");
    // The configuration is global, so the old value is kept and put back below. The checks in
    // between are EXPECT ones, which do not leave the test early and skip that step.
    const auto appId = std::exchange(Varka::VarkaConfigs.appId, std::nullopt);
    Menus().ShowUserAccountMenu();
    EXPECT_TRUE(Shows("Error connecting to server."));
    Menus().ShowLoginMenu();
    Submit("a@b.c", "password");
    EXPECT_TRUE(Shows("Unable to login to account.  Please try again."));

    Varka::VarkaConfigs.appId = appId;
    // The account window was opened too, so the path starts with the form's own name to pick the
    // right Close button.
    player.Tap(std::string(Form()->Owner().Name()) + "/Frame/Close");
    player.Tap("Load Game");
    EXPECT_TRUE(Shows("all progress will be lost"));
    player.Tap("Login");
    EXPECT_TRUE(Form());
}

TEST_F(AccountMenusTest, AWindowThatClosesDuringItsRequestShowsNothingMore) {
    // Closed before any frame runs, while the window is still loading.
    Menus().ShowUserAccountMenu()->CloseMenu();
    Menus().ShowResetPasswordMenu();
    Submit("a@b.c", "");
    EXPECT_FALSE(Form()->submitButton->interactable);
    Form()->CloseMenu();

    EXPECT_FALSE(Shows("Please check your email"));
    // Closing the form does not call back the request it had sent; only the message is dropped.
    EXPECT_EQ(server.Requests("/userid/email").size(), 1u);
}

TEST_F(AccountMenusTest, CancellingTheEmailLoginBringsTheQuestionBack) {
    // With no stored identity the restarted service must ask the server, where the scripted error
    // awaits it.
    UserIDData::DeleteFromLocalStorage();
    ExpectError("LoginRequestAsync");
    server.Script("/userid", Faults::Error("Unavailable"));
    RestartService();

    player.Tap("Email Login");
    EXPECT_TRUE(Shows("Forgot Password"));
    player.Send(KeyEvent{Key::Back});
    player.Tap("Retry");
    EXPECT_TRUE(player.RunUntil([&] { return service->IsValidSession(); }, 1));
}

TEST_F(AccountMenusTest, AnAddressWithoutASessionIsAskedToLogInAgain) {
    // The empty last value is the token: the address is known, but there is no session to take up.
    UserIDData::WriteToLocalStorage({"cook@example.com", LoginType::Email, "uid", ""});
    RestartService();
    EXPECT_TRUE(Shows("Please check your connection and login to your account."));
    // Looks through the whole stack, because two forms of the same type are open at once further
    // down.
    const auto forms = [] {
        std::vector<Ref<UserLoginMenu>> found;
        for (const Ref<IMenu>& menu : Menus().Stack(true).MenuStack()) {
            if (auto* form = dynamic_cast<UserLoginMenu*>(menu.Get()))
                found.emplace_back(form);
        }
        return found;
    };
    ASSERT_EQ(forms().size(), 1u);
    // This login is required, so the form offers no way to close it.
    EXPECT_FALSE(forms()[0]->closeButton->Owner().IsActiveSelf());

    // The reset form opens over the log-in form, on the same stack, and announces its success.
    player.Tap("Forgot Password");
    ASSERT_EQ(forms().size(), 2u);
    const Ref<UserLoginMenu> reset = forms()[1];
    int succeeded = 0;
    reset->OnSuccess.SubscribeUnowned([&] { ++succeeded; });
    reset->emailInputField->SetText("cook@example.com");
    reset->submitButton->Click();
    EXPECT_TRUE(Shows("Please check your email for password resetting instructions."));
    EXPECT_EQ(succeeded, 1);
    // The reference turns false once the form is gone, so it can still be tested after the form
    // closed itself.
    EXPECT_FALSE(reset);
    EXPECT_EQ(forms().size(), 1u);
}

TEST_F(AccountMenusTest, TheAccountScreenOffersAPasswordReset) {
    Menus().ShowUserAccountMenu();
    player.Tap("ForgotPassword");
    ASSERT_TRUE(Form());
    Submit("cook@example.com", "");
    EXPECT_TRUE(Shows("Please check your email for password resetting instructions."));
}

} // namespace
