#include "app/Startup.h"

#include "content/Content.h"
#include "content/shell/SplashContent.h"
#include "engine/assets/Resources.h"
#include "foundation/input/GeneralInput.h"
#include "foundation/shell/MainController.h"

namespace Brimo {

namespace {

void BuildMainScene() {
    Resources::BuildInto(splashScreenTemplate, GameObject::Create("SplashScreen"));
    GameObject::Create("MainController").AddComponent<MainController>();
}

}  // namespace

void SetUpGame() {
    RegisterContent();
    Scene::Register(mainScene, BuildMainScene);
    InputConfig::useKeyboardInput = true;
}

}  // namespace Brimo
