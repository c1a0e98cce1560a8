#pragma once

#include <filesystem>
#include <string>

#include "engine/serial/field.h"

namespace zv {

/// A server whose requests are signed with a shared secret.
struct SignedServiceSettings {
  /// A host name or IP address. Unset, the local back end answers.
  std::string Host;
  /// 0: the protocol's usual port.
  int Port = 0;
  int ApiVersion = 0;
  std::string SecretKey;

  static constexpr auto Fields = std::tuple{
      Field{"host", &SignedServiceSettings::Host}, Field{"port", &SignedServiceSettings::Port},
      Field{"apiVersion", &SignedServiceSettings::ApiVersion}, Field{"secretKey", &SignedServiceSettings::SecretKey}};
};

/// What differs from one deployment to the next: addresses and secrets. An empty address is unset, and the local back
/// end answers in its place. To add a setting, add a field here and its value to content/config/settings.json.
struct Settings {
  /// Any page that answers with a reliable "date" header.
  std::string TimeUrl;
  /// Any page that is always up.
  std::string ConnectivityUrl;
  /// The IPv4 address of a public DNS resolver.
  std::string PingAddress;
  SignedServiceSettings Location;
  SignedServiceSettings GiftCode;
  /// By this number the gift-code server tells the game from others.
  int GameId = 0;
  /// Base addresses of the two reports, such as "https://reports.example.com", and the bearer token of both.
  std::string ConversionReportUrl;
  std::string PurchaseReportUrl;
  std::string ClientToken;
  std::string SignInClientId;
  std::string AttributionKey;
  /// Entered as a gift code, switches the developer tools on and off.
  std::string DeveloperCode;
  /// The master key of the level files: 64 hexadecimal digits.
  std::string LevelKey;
  /// Two letters that stand in for the country of the system's locale.
  std::string DeviceCountry;
  /// Pages that open in the browser: the app in the two stores, the game's site, and its support and feedback forms.
  std::string PlayStoreUrl;
  std::string AppStoreUrl;
  std::string SiteUrl;
  std::string SupportUrl;
  std::string FeedbackUrl;

  /// The packaged settings, with whatever keys `overridesFile` holds laid over them. Throws `std::runtime_error`,
  /// naming the file, for one that is unreadable or malformed or that holds an unknown key.
  static Settings Load(const std::filesystem::path& overridesFile = {});

  static constexpr auto Fields = std::tuple{Field{"timeUrl", &Settings::TimeUrl},
                                            Field{"connectivityUrl", &Settings::ConnectivityUrl},
                                            Field{"pingAddress", &Settings::PingAddress},
                                            Field{"location", &Settings::Location},
                                            Field{"giftCode", &Settings::GiftCode},
                                            Field{"gameId", &Settings::GameId},
                                            Field{"conversionReportUrl", &Settings::ConversionReportUrl},
                                            Field{"purchaseReportUrl", &Settings::PurchaseReportUrl},
                                            Field{"clientToken", &Settings::ClientToken},
                                            Field{"signInClientId", &Settings::SignInClientId},
                                            Field{"attributionKey", &Settings::AttributionKey},
                                            Field{"developerCode", &Settings::DeveloperCode},
                                            Field{"levelKey", &Settings::LevelKey},
                                            Field{"deviceCountry", &Settings::DeviceCountry},
                                            Field{"playStoreUrl", &Settings::PlayStoreUrl},
                                            Field{"appStoreUrl", &Settings::AppStoreUrl},
                                            Field{"siteUrl", &Settings::SiteUrl},
                                            Field{"supportUrl", &Settings::SupportUrl},
                                            Field{"feedbackUrl", &Settings::FeedbackUrl}};
};

}  // namespace zv
