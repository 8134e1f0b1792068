#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace tandril {

// A user of a social network and their friends. A plain record: the game talks to no such network, so there is nothing
// for the two fetches to do.
struct MKFacebookUser {
    struct Friend {
        std::string name;
        std::string id;
        TexturePtr photo;
    };

    void GetUsersFriends() {}
    void GetFriendsProfilePics() {}
    void DebugFriendsList() const { Log::Info("Friends: {}\nIDs: {}", myFriends, myFriendsID); }

    std::string ID;
    std::string FirstName;
    std::string LastName;
    TexturePtr photo;
    std::string myFriends;
    std::string myFriendsID;
    static inline std::map<std::string, TexturePtr> FriendImages;
    std::vector<Friend> Friends;
};

}  // namespace tandril
