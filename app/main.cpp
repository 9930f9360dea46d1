#include "platform/app/App.h"
#include "scenes/ContentCheck.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
  return tf::App::Main(argc, argv, {.registerScenes = tf::RegisterScenes, .checkContent = tf::CheckContent, .configure = {}});
}
