#include "app/GameHost.h"

#include "app/BuildInfo.h"
#include "app/StandIns.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardContentCheck.h"
#include "game/economy/analytics/AnalyticsEventService.h"
#include "game/economy/analytics/AnalyticsEventServiceNew.h"
#include "varka/config/VarkaConfigs.h"

namespace {

constexpr const char* FirstScene = "PersistentScene";

} // namespace

GameHost::GameHost(Options options) : _options(std::move(options)), _standIns(std::make_unique<StandIns>()) {
    _files.AddFolder(_options.contentFolder);
    _files.Add("git.txt", BuildInfo::Commit);
    Screen::SetSize(_options.size.x, _options.size.y);
}

GameHost::~GameHost() = default;

void GameHost::CheckContent() const {
    // A temporary engine apart from `_engine`, gone on return or throw alike.
    Engine engine(_files);
    std::vector<std::string> faults = engine.GetContent().CheckAll();
    // The board's checks read the templates and scenes, so they can only follow once each file reads.
    if (faults.empty())
        faults = BoardContentCheck::Faults(engine.GetContent(), _files);
    if (!faults.empty())
        throw ContentError(faults.front());
}

void GameHost::Start() {
    // The old engine goes before the new one is built, so the two never overlap.
    _engine.reset();
    _standIns->Reset();
    _engine = std::make_unique<Engine>(_files);
    ConnectServices();
    SceneManager::Load(FirstScene, SceneManager::LoadMode::Single);
}

void GameHost::ConnectServices() const {
    const auto orStandIn = [&](const std::string& url) { return url.empty() ? _standIns->server.Url() : url; };
    Varka::VarkaConfigs.serviceURL = orStandIn(_options.backendUrl);
    AnalyticsEventService::server = orStandIn(_options.collectorUrl);
    AnalyticsEventServiceNew::countryLookupUrl = _standIns->server.Url() + StandInServer::CountryLookupPath;
}

void GameHost::Quit() {
    if (_engine) {
        _engine->NotifyQuit();
        _engine->Shutdown();
    }
    _engine.reset();
}

bool GameHost::IsPaused() const {
    return _engine && _engine->IsPaused();
}

void GameHost::Handle(const InputEvent& event) {
    // Taken even with no game running, so that the next one starts at the window's present size.
    if (const auto* resize = std::get_if<ResizeEvent>(&event))
        Screen::SetSize(resize->size.x, resize->size.y);
    if (!_engine)
        return;
    Input::Feed(event);
    if (const auto* windowEvent = std::get_if<WindowEvent>(&event))
        HandleWindowEvent(*windowEvent);
}

void GameHost::HandleWindowEvent(WindowEvent event) {
    switch (event) {
    case WindowEvent::FocusGained: return _engine->SetFocused(true);
    case WindowEvent::FocusLost: return _engine->SetFocused(false);
    case WindowEvent::Minimized: return _engine->SetPaused(true);
    case WindowEvent::Restored: return _engine->SetPaused(false);
    case WindowEvent::LowMemory: return _engine->NotifyLowMemory();
    // This destroys the engine, so nothing after it may use `_engine`.
    case WindowEvent::Close: return Quit();
    }
}

void GameHost::RunFrame(float seconds) {
    if (!_engine)
        return;
    _engine->RunFrame(seconds);
    // Read once the frame has returned, so the engine is not destroyed inside its own call. A
    // restart shuts down without `NotifyQuit`.
    if (_engine->PendingRequest() == Engine::Request::Restart) {
        _engine->Shutdown();
        Start();
    } else if (_engine->PendingRequest() == Engine::Request::Quit)
        Quit();
}
