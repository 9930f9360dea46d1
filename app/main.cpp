#include "content/ContentCheck.h"
#include "gameplay/CustomAnalytics.h"
#include "platform/app/App.h"
#include "scenes/Scenes.h"

namespace {

std::string ConfigureGame(const tf::AppOptions& options) {
  return options.analyticsLog ? tf::CustomAnalytics::OpenEventLog(*options.analyticsLog) : "";
}

}  // namespace

int main(int argc, char** argv) {
  return tf::App::Main(argc, argv,
                       {.registerScenes = tf::RegisterScenes, .checkContent = tf::RunContentCheck, .configure = ConfigureGame});
}
