// The machine that the game runs on.
#pragma once

#include "engine/core/enum.h"

#include <string>

namespace Vyperon {

class SocialLogin;
class StoreBilling;

VY_ENUM(RuntimePlatform, int, MacEditor = 0, MacPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7, IPhone = 8,
        Android = 11, LinuxPlayer = 13, LinuxEditor = 16, WebPlayer = 17, WindowsPhone = 21);

// What the platform does for the game. The base class is the Linux desktop; phones and tests override it.
class Device {
public:
    virtual ~Device() = default;

    static Device& Current();
    // The replacement must outlive its use; null restores the desktop.
    static void Replace(Device* device);

    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr const char* kPackageId = "com.vyperon.game";
    // From the settings.
    static RuntimePlatform Platform();
    // Empty addresses and ones without a scheme are refused with a log line.
    static void OpenUrl(const std::string& url);

    // Random, and kept in a file of its own so that it outlasts the preferences.
    virtual std::string UniqueId();
    virtual std::string Model();
    virtual std::string OperatingSystem();
    // The machine's name on the network.
    virtual std::string MachineName();
    // A two-letter code, such as "zh".
    virtual std::string SystemLanguage();
    // A two-letter code, such as "TW", or the script where the locale names one first, such as "Hans"; empty when
    // the locale names neither.
    virtual std::string SystemRegion();
    // Such as "Asia/Taipei".
    virtual std::string TimeZoneId();
    virtual int MemoryMegabytes();
    // Any interface that is up counts, loopback too.
    virtual bool IsNetworkReachable();
    // The first IPv4 address, or none.
    virtual std::string LocalAddress();
    virtual void Vibrate() {}
    virtual void KeepScreenOn() {}
    // Hands the memory that the program has freed back to the system, all at once.
    virtual void ReclaimMemory();

    virtual StoreBilling& Billing();
    virtual SocialLogin& Facebook();

    // The secure key store.
    virtual std::string KeyStoreValue(const std::string& /*key*/) { return {}; }
    virtual void SetKeyStoreValue(const std::string& /*key*/, const std::string& /*value*/) {}

    // Other apps, by package id.
    virtual bool IsAppInstalled(const std::string& /*package*/) { return false; }
    virtual bool LaunchApp(const std::string& /*package*/) { return false; }
    virtual bool LaunchAppWithLink(const std::string& /*package*/, const std::string& /*link*/) { return false; }

    // From 0 (low) to 2. The highest smooths edges even where that is slow.
    static inline int QualityLevel = 0;

protected:
    virtual void Browse(const std::string& url);
};

} // namespace Vyperon
