#pragma once

#include "core/tasks/Task.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Varka {

class VarkaServiceClient;

struct GenerateDataKeyResult {
    std::string KeyPlaintext;
    std::string KeyCiphertext;
};

using EncryptionContext = std::map<std::string, std::string>;

/// The data-key operations of a key-management client. Bytes travel as strings.
class ICoreVarkaKeyService {
public:
    virtual ~ICoreVarkaKeyService() = default;

    virtual GenerateDataKeyResult GenerateDataKey(const std::string& keyId, const EncryptionContext& encryptionContext,
                                                  const std::string& keySpec) = 0;
    virtual std::string Decrypt(const std::string& ciphertextBlob, const EncryptionContext& encryptionContext) = 0;
    virtual Task<GenerateDataKeyResult> GenerateDataKeyAsync(std::string keyId, EncryptionContext encryptionContext,
                                                             std::string keySpec) = 0;
    virtual Task<std::string> DecryptAsync(std::string ciphertextBlob, EncryptionContext encryptionContext) = 0;
    virtual void Dispose() {}
};

/// Lends a feature the key-management client of the library of that name, made on first use from an existing
/// client's configuration and credentials. This program carries no such library, so unless one is registered every
/// call fails, and the next tries again.
class CoreVarkaKeyService : public ICoreVarkaKeyService {
public:
    static constexpr std::string_view AssemblyName = "VarkaSDK.KeyManagementService";
    static constexpr std::string_view ClassName = "Varka.KeyManagementService.VarkaKeyManagementServiceClient";

    CoreVarkaKeyService(std::shared_ptr<const VarkaServiceClient> existingClient, std::string feature);
    ~CoreVarkaKeyService() override;

    GenerateDataKeyResult GenerateDataKey(const std::string& keyId, const EncryptionContext& encryptionContext,
                                          const std::string& keySpec) override;
    std::string Decrypt(const std::string& ciphertextBlob, const EncryptionContext& encryptionContext) override;
    Task<GenerateDataKeyResult> GenerateDataKeyAsync(std::string keyId, EncryptionContext encryptionContext,
                                                     std::string keySpec) override;
    Task<std::string> DecryptAsync(std::string ciphertextBlob, EncryptionContext encryptionContext) override;
    /// Disposes the loaded client, if there is one. Later calls throw ObjectDisposedException.
    void Dispose() override;

private:
    /// Throws InvalidOperationException naming the feature when the client cannot be made.
    std::shared_ptr<ICoreVarkaKeyService> WrappedClient();

    std::mutex _wrappedClientLock;
    std::shared_ptr<ICoreVarkaKeyService> _wrappedClient;
    std::shared_ptr<const VarkaServiceClient> _existingClient;
    std::string _feature;
    bool _disposed = false;
};

} // namespace Varka
