/*
 * Holds the current speeds with an active turbo boost already added, so that readers such as the
 * speed test need no sum of their own. SetSpeeds adds the boost and SaveSpeed takes it off, which
 * comes out right only if the turbo state is the same at both.
 */
#include "computer/internet/internet_manager.h"

#include "computer/internet/turbo.h"
#include "engine/store/key.h"

namespace computer {
namespace {

constexpr engine::Key<float> kDownload{"internetSpeedd"};
constexpr engine::Key<float> kUpload{"internetSpeedu"};

}  // namespace

void InternetManager::SetSpeeds(Connection connection) {
  const TurboManager& turbo = *TurboManager::Instance;
  currentDownloadSpeed = connection.download + (turbo.turbo ? turbo.turboDownloadBoost : 0);
  currenUploadSpeed = connection.upload + (turbo.turbo ? turbo.turboUploadBoost : 0);
}

// Without a boost, which is stored apart, since it lasts only until the night.
void InternetManager::SaveSpeed() const {
  const TurboManager& turbo = *TurboManager::Instance;
  // With a 25 Mbps package and a boost of 10, the field holds 35 and 25 is stored.
  kDownload.For(object.name).Set(currentDownloadSpeed - (turbo.turbo ? turbo.turboDownloadBoost : 0));
  kUpload.For(object.name).Set(currenUploadSpeed - (turbo.turbo ? turbo.turboUploadBoost : 0));
}

void InternetManager::LoadSpeed() {
  currentDownloadSpeed = kDownload.For(object.name).Get();
  currenUploadSpeed = kUpload.For(object.name).Get();
  // A stored 0 becomes 2 for the download and 1 for the upload, while a stored 1 is kept in both.
  if (currentDownloadSpeed < 1) currentDownloadSpeed = 2;
  if (currenUploadSpeed < 1) currenUploadSpeed = 1;
}

}  // namespace computer
