/*
 * Checks how credential profiles are saved, sealed, found by name and read back through the
 * settings store. A profile written with Persist passes through the store into a JSON file under
 * the test's home, with its secrets sealed by whichever data protection is installed. Restart
 * plays the part of a new process, so what is read after it comes from the file and not from
 * memory. Protection has to be installed again after each restart, and leaving it out shows what
 * the store does when it cannot seal.
 */
#include "varka/credentials/CredentialsTest.h"

#include "varka/VarkaExceptions.h"
#include "varka/credentials/settings/ProfileManager.h"

#include <sys/stat.h>

using namespace Varka;
using namespace Varka::Settings;

namespace {

/// Seals a value by reversing it behind a mark, and refuses to open what it did not seal.
class ReversingProtection : public IDataProtection {
public:
    // For example "abc" is sealed as "sealed:cba", so the plain text never appears in the file,
    // yet a test can still undo it.
    std::string Protect(std::string_view plain) override {
        return "sealed:" + std::string(plain.rbegin(), plain.rend());
    }
    std::string Unprotect(std::string_view sealed) override {
        // Refusing a value without the mark imitates a seal from another device. It also
        // guarantees the seven characters that are cut off next.
        if (!sealed.starts_with("sealed:"))
            throw InvalidDataException("Not sealed here.");
        sealed.remove_prefix(7);
        return std::string(sealed.rbegin(), sealed.rend());
    }
};

class SettingsStoreTest : public CredentialsTest {
protected:
    std::filesystem::path StoreFile() const {
        return Home() / "AppData" / "Local" / "VarkaToolkit" / "RegisteredAccounts.json";
    }

    /// A new process, which asks the device's protection again.
    void Restart(bool protection) {
        // The base restarts first and the protection follows, so it is in place before the new
        // process touches the store. With false nothing is installed, and ProfileManager is then
        // expected to report itself unavailable.
        CredentialsTest::Restart();
        if (protection)
            UserCrypto::SetDataProtection(std::make_shared<ReversingProtection>());
    }
};

TEST_F(SettingsStoreTest, WithDataProtectionProfilesAreSealedInAFileOnlyTheOwnerReads) {
    Restart(true);
    // The returned key identifies the stored object. Later saves under the same name must return
    // it again, which shows that they update the entry and do not add a second one.
    const std::string key = VarkaCredentialsProfile::Persist("work", "AKWORK", "SECRETWORK");
    EXPECT_TRUE(ProfileManager::IsAvailable());

    ASSERT_TRUE(std::filesystem::exists(StoreFile()));
    struct stat status {};
    ASSERT_EQ(stat(StoreFile().c_str(), &status), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    const std::string text = platform.files.ReadText(StoreFile());
    // Only the secrets are sealed; the display name stays readable, so a profile can be found by
    // name even when its keys cannot be opened.
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("SECRETWORK")));
    EXPECT_THAT(text, testing::HasSubstr("\"DisplayName\": \"work\""));

    // Without this restart the lookup could be answered from memory and would prove nothing about
    // the file.
    Restart(true);
    EXPECT_EQ(ProfileManager::GetVarkaCredentials("WORK")->GetCredentials(),
              ImmutableCredentials("AKWORK", "SECRETWORK"));
    EXPECT_EQ(VarkaCredentialsProfile::Persist("work", "AKNEW", "SECRETNEW"), key);
    Restart(true);
    EXPECT_EQ(ProfileManager::GetVarkaCredentials("work")->GetCredentials(),
              ImmutableCredentials("AKNEW", "SECRETNEW"));
    // Saving through an instance must reach the same entry as the static form.
    EXPECT_EQ(VarkaCredentialsProfile("work", "AKTHIRD", "SECRETTHIRD").Persist(), key);
    EXPECT_NO_THROW(VarkaCredentialsProfile::Validate("work"));
    EXPECT_EQ(ProfileManager::GetVarkaCredentials("work")->GetCredentials(),
              ImmutableCredentials("AKTHIRD", "SECRETTHIRD"));

    // Another device's seal cannot be opened here: the value is dropped and named, without its text.
    platform.files.WriteText(StoreFile(), R"({"k": {"DisplayName": "old", "VarkaAccessKey": "foreign"}})");
    // "foreign" lacks the mark, so Unprotect throws. The store logs the object key and field,
    // k/VarkaAccessKey, and carries on without the value, which leaves a profile that cannot give
    // credentials.
    LogCapture::ExpectError("Exception decrypting value for key k/VarkaAccessKey");
    EXPECT_FALSE(VarkaCredentialsProfile::CanCreateFrom("old"));
    EXPECT_FALSE(log.Contains("foreign"));
}

TEST_F(SettingsStoreTest, WithoutDataProtectionSecretsStayInMemoryAndTheFileAsItWas) {
    Restart(true);
    VarkaCredentialsProfile::Persist("home", "AKHOME", "SECRETHOME");
    // Kept to compare the whole file later, since a run without protection must not alter it.
    const std::string sealed = platform.files.ReadText(StoreFile());

    Restart(false);
    EXPECT_FALSE(ProfileManager::IsAvailable());
    EXPECT_TRUE(log.Contains("UserCrypto is not supported."));
    // Reading "home" back fails to unseal its values, so this error has to be announced before the
    // store is used.
    LogCapture::ExpectError("Exception decrypting value for key");
    // The save succeeds and is usable at once, but only within this process, as the unchanged file
    // below and the next restart show.
    VarkaCredentialsProfile::Persist("work", "AKWORK", "SECRETWORK");
    EXPECT_EQ(ProfileManager::GetVarkaCredentials("work")->GetCredentials(),
              ImmutableCredentials("AKWORK", "SECRETWORK"));
    EXPECT_EQ(platform.files.ReadText(StoreFile()), sealed);

    // After another restart "work" is gone, for it was only in memory. "home" is still known by
    // its readable name, but without its keys it cannot give credentials, and the log says why.
    Restart(false);
    EXPECT_FALSE(ProfileManager::IsProfileKnown("work"));
    EXPECT_TRUE(ProfileManager::IsProfileKnown("home"));
    EXPECT_FALSE(VarkaCredentialsProfile::CanCreateFrom("home"));
    EXPECT_TRUE(log.Contains("Profile 'home' indicates Varka credential type but does not contain Varka credential key "
                             "materials"));
    // With protection back, the sealed values open again, so the two runs without it did no harm
    // to them.
    Restart(true);
    EXPECT_EQ(ProfileManager::GetVarkaCredentials("home")->GetCredentials(),
              ImmutableCredentials("AKHOME", "SECRETHOME"));
}

TEST_F(SettingsStoreTest, ProfilesAreFoundByNameInStoreOrderWhateverTheLetterCase) {
    SettingsCollection settings;
    // Two names differ only in letter case and carry different access keys, so the key found tells
    // which entry was chosen.
    const std::vector<std::vector<std::pair<std::string, std::string>>> objects = {
        {{"DisplayName", "Dev"}, {"VarkaAccessKey", "first"}, {"VarkaSecretKey", "s"}},
        {{"DisplayName", "dev"}, {"VarkaAccessKey", "second"}, {"VarkaSecretKey", "s"}},
        {{"DisplayName", "federation"}, {"ProfileType", "SAML"}},
    };
    for (size_t i = 0; i < objects.size(); ++i) {
        ObjectSettings& object = settings.NewObjectSettings("key" + std::to_string(i));
        for (const auto& [name, value] : objects[i])
            object.Set(name, value);
    }
    PersistenceManager::Instance().SaveSettings(SettingsConstants::RegisteredProfiles, settings);

    // "DEV" matches both key0 and key1, and the earlier one wins. Even "dev", the exact spelling
    // of key1, yields "first".
    EXPECT_EQ(ProfileManager::ReadProfileSettings("DEV")->UniqueKey(), "key0");
    EXPECT_EQ(VarkaCredentialsProfile::LoadFrom("dev").Credentials()->GetCredentials()->AccessKey(), "first");
    // Cleared so that the emptiness check covers only the next call. A SAML profile is simply of
    // another kind and deserves no message, unlike a credential profile whose keys are missing.
    log.Clear();
    EXPECT_FALSE(VarkaCredentialsProfile::CanCreateFrom("federation"));
    EXPECT_TRUE(log.Messages().empty());

    EXPECT_EQ(FailureOf([] { ProfileManager::GetVarkaCredentials("federation"); }),
              "VarkaClientException: A profile named federation has not been registered or contains invalid data.");
    EXPECT_EQ(FailureOf([] { ProfileSettingsBase::LoadCredentialsProfile("none"); }),
              "ArgumentException: A Varka credentials or SAML role profile with name 'none' could not be found.");
    EXPECT_EQ(FailureOf([] { VarkaCredentialsProfile::LoadFrom("federation"); }),
              "ArgumentException: Profile 'federation' does not contain Varka credential materials");
    // An object with no fields and a SAML profile looked up by name must fail with the same
    // message, so both ways into Validate apply one check.
    EXPECT_EQ(FailureOf([] { VarkaCredentialsProfile::Validate(ObjectSettings("k")); }),
              "InvalidDataException: Missing or invalid access key value in the profile settings.");
    EXPECT_EQ(FailureOf([] { VarkaCredentialsProfile::Validate("federation"); }),
              "InvalidDataException: Missing or invalid access key value in the profile settings.");
}

TEST_F(SettingsStoreTest, AStoreWithoutAHomeKeepsItsSettingsInMemory) {
    // Clearing the variables removes the home directory. It has to happen before the restart, so
    // that the new process finds no place for its file and takes the in-memory manager, whose
    // folder is empty.
    platform.environment.variables.clear();
    LogCapture::ExpectError("Unable to initialize 'PersistenceManager'. Falling back to 'InMemoryPersistenceManager'.");
    Restart(true);
    VarkaCredentialsProfile::Persist("work", "a", "s");
    EXPECT_TRUE(ProfileManager::IsProfileKnown("work"));
    EXPECT_TRUE(PersistenceManager::Instance().Folder().empty());
}

TEST_F(SettingsStoreTest, AFileThatIsNotSettingsIsNeitherReadNorReplaced) {
    platform.files.WriteText(StoreFile(), "not json");
    // Persist has to read the existing file before it can add to it. As that fails, it must throw
    // before writing, or the user's text would be lost.
    EXPECT_THROW(VarkaCredentialsProfile::Persist("work", "a", "s"), InvalidDataException);
    EXPECT_EQ(platform.files.ReadText(StoreFile()), "not json");
}

} // namespace
