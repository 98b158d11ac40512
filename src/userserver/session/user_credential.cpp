#include "userserver/session/user_credential.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"

namespace Vyperon::UserCredential {

std::string DeviceID() {
    if (!DebugDeviceID.empty())
        return DebugDeviceID;
    Device& device = Device::Current();
    if (Device::Platform() != RuntimePlatform::IPhone)
        return device.UniqueId();
    // An iPhone's identifier changes with a new install; the key store does not.
    std::string id = device.KeyStoreValue(DeviceIDKey);
    if (id.empty())
        device.SetKeyStoreValue(DeviceIDKey, id = device.UniqueId());
    return id;
}

std::string LumoraOpenID() {
    return Preferences::GetString(LumoraNameKey);
}

std::string FBUserID() {
    return Preferences::GetString(FaceBookNameKey);
}

bool IsBindingLumora() {
    return Preferences::Has(LumoraNameKey);
}

bool IsBindingFacebook() {
    return Preferences::Has(FaceBookNameKey);
}

void BindingLumora(const std::string& accountName) {
    Preferences::SetString(LumoraNameKey, accountName);
}

void BindingFacebook(const std::string& accountName) {
    Preferences::SetString(FaceBookNameKey, accountName);
}

void UnBindingLumora() {
    Preferences::Delete(LumoraNameKey);
}

void UnBindingFacebook() {
    Preferences::Delete(FaceBookNameKey);
}

void AllUnBind() {
    UnBindingLumora();
    UnBindingFacebook();
}

} // namespace Vyperon::UserCredential
