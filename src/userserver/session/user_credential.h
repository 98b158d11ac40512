// Who this device is, and which outside accounts it is bound to.
#pragma once

#include <string>

namespace Vyperon::UserCredential {

inline constexpr const char* DeviceIDKey = "iOSDeviceID";
inline constexpr const char* LumoraNameKey = "LumoraOpenID";
inline constexpr const char* FaceBookNameKey = "FaceBookUserID";

// The copy of the token that the older commands and the game server's joins send. Never log it.
inline std::string AccessToken;
inline std::string DebugDeviceID;

std::string DeviceID();

std::string LumoraOpenID();
std::string FBUserID();
bool IsBindingLumora();
bool IsBindingFacebook();
void BindingLumora(const std::string& accountName);
void BindingFacebook(const std::string& accountName);
void UnBindingLumora();
void UnBindingFacebook();
void AllUnBind();

} // namespace Vyperon::UserCredential
