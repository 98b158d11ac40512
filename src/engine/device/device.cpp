/*
 * Answers questions about the desktop machine from Qt, the environment and the system, and opens
 * web pages. Callers reach it through Current, which gives the built-in device unless Replace has
 * set another. The platform code comes from Settings, and UniqueId needs the engine's data
 * directory to be set first.
 */
#include "engine/device/device.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/device/services.h"
#include "engine/math/random.h"
#include "engine/scene/engine.h"

#include <malloc.h>

#include <QNetworkInterface>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

#include <unistd.h>

namespace Vyperon {
namespace {
// Applies to new ids only; a stored id is used at whatever length it has.
constexpr std::size_t kUniqueIdDigits = 32;
Device* replacement = nullptr;
} // namespace

Device& Device::Current() {
    static Device desktop;
    return replacement ? *replacement : desktop;
}

// Null brings the built-in device back. The pointer is only borrowed, so the object must live
// until it is replaced.
void Device::Replace(Device* device) {
    replacement = device;
}

RuntimePlatform Device::Platform() {
    return static_cast<RuntimePlatform>(Settings::Current().Platform);
}

void Device::OpenUrl(const std::string& url) {
    // An address without a scheme, such as "example.com", is logged and not opened.
    if (QUrl(QString::fromStdString(url)).scheme().isEmpty())
        Log::Warning("No address to open");
    else
        Current().Browse(url);
}

void Device::Browse(const std::string& url) {
    // Does not wait for the browser; the result tells only whether the program started.
    if (!QProcess::startDetached("xdg-open", {QString::fromStdString(url)}))
        Log::Warning("Cannot open a page: xdg-open is not installed");
}

std::string Device::UniqueId() {
    const std::filesystem::path& directory = Engine::Current().DataDirectory();
    // With an empty directory the path below would be relative to the working directory.
    if (directory.empty())
        throw std::logic_error("the device id needs a data directory");
    const std::filesystem::path path = directory / "device-id";
    std::string id(Trim(ReadFile(path).value_or("")));
    // The first call makes the id and stores it; later calls read it back. A missing or blank file
    // leads to a new id.
    if (id.empty())
        WriteFileAtomically(path, id = Random::SecureHex(kUniqueIdDigits));
    return id;
}

std::string Device::Model() {
    return "PC " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string Device::OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

std::string Device::MachineName() {
    return QSysInfo::machineHostName().toStdString();
}

namespace {

// Such as "zh_TW.UTF-8"; "C" where none is set.
std::string SystemLocale() {
    // LC_ALL overrides LC_MESSAGES, which overrides LANG; empty variables are skipped.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return locale;
    return "C";
}

} // namespace

std::string Device::SystemLanguage() {
    const std::string locale = SystemLocale();
    // "C" and "POSIX" name no language and count as English. Real codes are in lower case, so
    // "pt_BR" still gives "pt".
    return locale.starts_with('C') || locale.starts_with('P') ? "en" : locale.substr(0, 2);
}

std::string Device::SystemRegion() {
    const std::string locale = SystemLocale();
    const std::size_t start = locale.find_first_of("_-");
    if (start == std::string::npos)
        return {};
    // For "zh_TW.UTF-8" start is 2 and end is 5, which leaves "TW".
    const std::size_t end = locale.find_first_of("_-.@", start + 1);
    return locale.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

std::string Device::TimeZoneId() {
    if (const char* zone = std::getenv("TZ"); zone && *zone)
        return zone;
    constexpr std::string_view kFolder = "zoneinfo/";
    std::error_code ignored;
    // The link's target may be /usr/share/zoneinfo/Asia/Taipei, which gives "Asia/Taipei". If it
    // is no link, the error is ignored, the path is empty and the answer is UTC.
    const std::string file = std::filesystem::read_symlink("/etc/localtime", ignored);
    const std::size_t folder = file.find(kFolder);
    return folder == std::string::npos ? "UTC" : file.substr(folder + kFolder.size());
}

void Device::ReclaimMemory() {
    // Asks the C library to return free heap memory to the system, with no reserve kept at the
    // top.
    malloc_trim(0);
}

int Device::MemoryMegabytes() {
    // The product is taken before the shift: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

StoreBilling& Device::Billing() {
    // Static because callers get a reference; they all share this one default object.
    static StoreBilling none;
    return none;
}

SocialLogin& Device::Facebook() {
    static SocialLogin none;
    return none;
}

std::string Device::LocalAddress() {
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QHostAddress::IPv4Protocol)
            return address.toString().toStdString();
    return {};
}

bool Device::IsNetworkReachable() {
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& interface) {
        return interface.flags().testFlag(QNetworkInterface::IsUp);
    });
}

} // namespace Vyperon
