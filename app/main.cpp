#include "ads/CreateAdManager.h"
#include "content/ContentCheck.h"
#include "gameplay/CustomAnalytics.h"
#include "platform/app/App.h"
#include "scenes/Scenes.h"

namespace {

std::string ConfigureGame(const tf::AppOptions& options) {
  if (options.analyticsLog) {
    if (std::string error = tf::CustomAnalytics::OpenEventLog(*options.analyticsLog); !error.empty()) return error;
  }
  // Before the first scene, so a scene started with --scene finds it too.
  tf::CreateAdManager();
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  return tf::App::Main(argc, argv,
                       {.registerScenes = tf::RegisterScenes,
                        .checkContent = tf::RunContentCheck,
                        .configure = ConfigureGame});
}
