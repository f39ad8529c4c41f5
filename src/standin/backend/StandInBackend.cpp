/*
 * Serves log-ins, account linking and leaderboard queries through routes mounted on the loopback
 * server. Each route leads to `Serve`, which takes the lock, loads the accounts from their file
 * into a fresh `Call`, authenticates the caller except for `Login`, parses the body and runs the
 * operation. An operation changes only the accounts in its `Call` and sets `changedAccounts`, and
 * `Serve` writes them back once it has returned, so a refused call stores nothing. A `Refusal`
 * passes through to the server, which makes the error answer of it. Leaderboards are in memory
 * under the same lock.
 */
#include "standin/backend/StandInBackend.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/Encoding.h"
#include "core/text/Format.h"
#include "platform/Platform.h"
#include "standin/server/Answers.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view LoginTypes[] = {"HashIDFA", "HashIDFV", "HashRandom", "Email", "Facebook"};
// Counted in bytes; a text of exactly this length still passes.
constexpr size_t MaxTextLength = 1024;
constexpr size_t UidLength = 16;

Refusal Invalid(std::string message) {
    return {400, "ValidationException", std::move(message)};
}

Refusal Unauthorized(std::string message) {
    return {401, "Unauthorized", std::move(message)};
}

// Reads a field that must be there. One that is missing, empty or too long is refused here, while
// a value that is not a text makes `value` throw a JSON exception, which `Serve` answers with 400
// as well.
std::string Text(const Json& object, const char* name) {
    const std::string text = object.value(name, "");
    if (text.empty() || text.size() > MaxTextLength)
        throw Invalid(Format("'{0}' is missing or too long.", name));
    return text;
}

// Keeps the order of the request, because `Login` tries the logins in that order and stops at the
// first that fits.
std::vector<PresentedLogin> LoginsOf(const Json& body) {
    std::vector<PresentedLogin> logins;
    for (const Json& item : body.at("credentials")) {
        // The credential may be left out, since not every login needs a secret.
        logins.push_back({Text(item, "loginTypeID"), Text(item, "loginID"), item.value("credential", "")});
        if (std::ranges::count(LoginTypes, logins.back().type) == 0)
            throw Invalid("Unknown login type.");
    }
    if (logins.empty())
        throw Invalid("'credentials' is empty.");
    return logins;
}

/// Not random, because the user id decides split tests and a scripted run must be repeatable.
std::string NewUid(size_t accountNumber) {
    // On a device whose identifier is "D", account number 0 hashes "D/0" and number 1 hashes
    // "D/1".
    const std::string source = Format("{0}/{1}", Platform::Device().Facts().uniqueIdentifier, accountNumber);
    // The hash has 64 hex digits, of which the first 16, or 64 bits, become the id.
    return Encoding::ToHex(Crypto::Sha256(source)).substr(0, UidLength);
}

// Opening the session changes the account, so the new token is good for later requests only if the
// accounts are saved afterwards.
Json Welcome(StoredAccount& account, const PresentedLogin& login, bool isNew) {
    return {
        {"account",
         {{"isNew", isNew}, {"loginTypeID", login.type}, {"token", account.OpenSession(login)}, {"uid", account.uid}}}};
}

// An optional key is left out altogether when it was not asked for, rather than sent as null.
Json EntryJson(const LeaderboardEntry& entry, std::optional<int> rank, bool withTiebreaker) {
    Json json = {{"i", entry.id}};
    if (rank)
        json["r"] = *rank;
    json["s"] = entry.score;
    if (withTiebreaker)
        json["t"] = entry.tiebreaker;
    return json;
}

} // namespace

// The state of one request. `caller` and the result of `Holder` point into `accounts`, so they
// must not be used after that vector has grown. Only `Login` adds to it, and it runs without a
// caller. `accounts` has to stay the first member, because `Serve` fills it by position.
struct StandInBackend::Call {
    StoredAccount* Holder(const PresentedLogin& login) {
        const auto found = std::ranges::find_if(accounts, [&](const StoredAccount& other) { return other.Has(login); });
        return found == accounts.end() ? nullptr : &*found;
    }

    void Authenticate(const ServedRequest& request) {
        token = request.Header("X-Token");
        const auto found = std::ranges::find(accounts, request.Header("X-Uid"), &StoredAccount::uid);
        // An unknown user id and a wrong token get the same answer.
        if (found == accounts.end() || !found->HasSession(token))
            throw Unauthorized("The user id or the token is not valid.");
        caller = &*found;
    }

    std::vector<StoredAccount> accounts;
    Json body;
    StoredAccount* caller = nullptr;
    std::string token;
    bool changedAccounts = false;
};

StandInBackend::StandInBackend(LoopbackServer& server, const std::filesystem::path& folder)
    : _accountsFile(folder / "accounts.json") {
    const std::pair<const char*, Operation> operations[] = {
        {"/userid/login", &StandInBackend::Login},
        {"/userid/logout", &StandInBackend::Logout},
        {"/userid/getLogin", &StandInBackend::GetLogin},
        {"/userid/email/link/start", &StandInBackend::LinkEmail},
        {"/userid/email/password/reset/request", &StandInBackend::RequestPasswordReset},
        {"/userid/email/password/change", &StandInBackend::ChangePassword},
        {"/userid/facebook/link", &StandInBackend::LinkFacebook},
        {"/leaderboard/getEntriesById", &StandInBackend::GetEntriesById},
        {"/leaderboard/getEntriesByRankRange", &StandInBackend::GetEntriesByRankRange},
    };
    // The routes hold `this`, so the server must be stopped before this object is destroyed.
    for (const auto& [path, operation] : operations)
        server.Mount("POST", path, std::bind(&StandInBackend::Serve, this, std::placeholders::_1, operation));
}

void StandInBackend::SetLeaderboard(const std::string& name, std::vector<LeaderboardEntry> entries) {
    // Sorts by score and then by tiebreaker, both descending: (10, 1), (10, 5), (20, 0) becomes
    // (20, 0), (10, 5), (10, 1). Full ties keep the order they were given in. The rank of an entry
    // is its index plus one, so the lookups below depend on this order.
    std::ranges::stable_sort(entries, std::greater(),
                             [](const LeaderboardEntry& entry) { return std::pair(entry.score, entry.tiebreaker); });
    const std::lock_guard lock(_mutex);
    _leaderboards[name] = std::move(entries);
}

HttpResponse StandInBackend::Serve(const ServedRequest& request, Operation operation) {
    if (request.Header("X-App").empty())
        throw Invalid("The application id is missing.");

    // The file is the only copy, so a call whose change cannot be stored changes nothing.
    const std::lock_guard lock(_mutex);
    Call call{AccountStore::Load(_accountsFile)};
    // `Login` is the exception because it is the call that hands out the token. The others are
    // authenticated before their body is parsed, so a bad token gives 401 even with a malformed
    // body.
    if (operation != &StandInBackend::Login)
        call.Authenticate(request);
    Json answer;
    try {
        // An empty body counts as an object without fields, which suits operations that read none,
        // such as `Logout`.
        call.body = request.body.empty() ? Json::object() : Json::parse(request.body);
        answer = (this->*operation)(call);
    } catch (const Json::exception&) {
        // Besides text that does not parse, this covers fields that `at` does not find and values
        // of the wrong type.
        throw Invalid("The body is not what this operation takes.");
    }
    if (call.changedAccounts)
        AccountStore::Save(_accountsFile, call.accounts);
    return Answers::Ok(answer);
}

Json StandInBackend::Login(Call& call) {
    const std::vector<PresentedLogin> logins = LoginsOf(call.body);
    // Set in advance because both successful ways out open a session. When a refusal is thrown
    // instead, `Serve` never gets as far as saving.
    call.changedAccounts = true;
    for (const PresentedLogin& login : logins) {
        StoredAccount* account = call.Holder(login);
        if (account && account->Accepts(login))
            return Welcome(*account, login, false);
        // A login with a secret must match or the whole request fails, even if a later login would
        // have fitted. It follows that an account created below has only logins that need no
        // secret.
        if (login.NeedsSecret())
            throw Unauthorized("The login or its credential is wrong.");
    }
    if (!call.body.value("createIfNeeded", false))
        throw Refusal(404, "AccountNotFound", "No account has that login.");

    // The count is taken before the new account is added, so the first gets number 0. No operation
    // here removes an account, which keeps the numbers from being used twice.
    StoredAccount& account = call.accounts.emplace_back(StoredAccount{NewUid(call.accounts.size())});
    for (const PresentedLogin& login : logins)
        account.SetLogin(login);
    return Welcome(account, logins.front(), true);
}

Json StandInBackend::Logout(Call& call) {
    call.caller->CloseSession(call.token);
    // Without the save, the next request would load the session from the file again and the token
    // would still work.
    call.changedAccounts = true;
    return Json::object();
}

Json StandInBackend::GetLogin(Call& call) {
    const PresentedLogin login = call.caller->LoginOf(call.token);
    return {{"loginID", login.id}, {"loginTypeID", login.type}};
}

Json StandInBackend::LinkEmail(Call& call) {
    return Link(call, {"Email", Text(call.body, "email"), Text(call.body, "credential")});
}

Json StandInBackend::LinkFacebook(Call& call) {
    return Link(call,
                {"Facebook", ToText(call.body.at("facebookID").get<int>()), Text(call.body, "facebookAccessToken")});
}

Json StandInBackend::ChangePassword(Call& call) {
    const PresentedLogin current{"Email", Text(call.body, "email"), Text(call.body, "currentCredential")};
    // A valid token is not enough to change the password; the current one must be presented too.
    if (!call.caller->Accepts(current))
        throw Unauthorized("The login or its credential is wrong.");
    call.caller->SetLogin({current.type, current.id, Text(call.body, "newCredential")});
    call.changedAccounts = true;
    return Json::object();
}

Json StandInBackend::RequestPasswordReset(Call& call) {
    // The same answer for any address, so as not to tell who has an account.
    if (!call.body.contains("email"))
        throw Invalid("'email' is missing.");
    return Json::object();
}

Json StandInBackend::GetEntriesById(Call& call) {
    const std::vector<LeaderboardEntry>& board = BoardOf(call);
    const bool includeRanks = call.body.value("includeRanks", false);
    Json entries = Json::array();
    for (const Json& id : call.body.value("entryIDs", Json::array())) {
        const auto entry = std::ranges::find_if(board, [&](const LeaderboardEntry& other) { return id == other.id; });
        // For an id that is not on the board this gives the board's size plus one, which is never
        // sent, because such ids are skipped below.
        const auto rank = includeRanks ? std::optional(int(entry - board.begin()) + 1) : std::nullopt;
        if (entry != board.end())
            entries.push_back(EntryJson(*entry, rank, call.body.value("hasTiebreakers", false)));
    }
    return {{"entries", entries}};
}

Json StandInBackend::GetEntriesByRankRange(Call& call) {
    const std::vector<LeaderboardEntry>& board = BoardOf(call);
    // Ranks start at 1 and the end is included. On a board of 3 entries, a request for 0 to 5 is
    // narrowed to 1 to 3. A range wholly outside the board gives an empty list.
    const int last = std::min(call.body.at("endRank").get<int>(), int(board.size()));
    Json entries = Json::array();
    for (int rank = std::max(call.body.at("startRank").get<int>(), 1); rank <= last; ++rank)
        entries.push_back(EntryJson(board[rank - 1], rank, call.body.value("hasTiebreakers", false)));
    return {{"entries", entries}};
}

Json StandInBackend::Link(Call& call, const PresentedLogin& login) {
    // The search takes in the caller's own account, so linking the same login twice is refused as
    // well.
    if (call.Holder(login))
        throw Refusal(409, "AlreadyLinked", "An account already has that login.");
    call.caller->SetLogin(login);
    call.changedAccounts = true;
    return Json::object();
}

const std::vector<LeaderboardEntry>& StandInBackend::BoardOf(const Call& call) const {
    // Static, so that the reference returned for an unknown board outlives the call. A reference
    // to a real board holds only while `Serve` has the lock, since `SetLeaderboard` may replace
    // the entries.
    static const std::vector<LeaderboardEntry> Empty;
    const auto board = _leaderboards.find(Text(call.body, "leaderboard"));
    return board == _leaderboards.end() ? Empty : board->second;
}
