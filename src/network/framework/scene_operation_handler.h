// The base of operation handlers that live in a scene. The game-server root registers them at every scene change.
#pragma once

#include "engine/scene/component.h"
#include "network/framework/peer_group.h"

namespace Vyperon::Orvel {

// It is also a peer group for its subclasses, which add the peers themselves.
class SceneOperationHandler : public Component, public IOperationHandler, protected DefaultGamePeerGroup<IGamePeer> {
protected:
    template <class T>
    T& GetHandler() const {
        return Manager->GetHandler<T>();
    }
};

} // namespace Vyperon::Orvel
