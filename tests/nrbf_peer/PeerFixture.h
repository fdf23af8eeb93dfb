#pragma once

#include <string>
#include <vector>

#include "nrbf/ClassRecord.h"

// The records Peer.cs writes and checks, member for member.
struct PeerFile {
    std::string mName;
    nrbf::ClassRecord mRecord;
};

std::vector<PeerFile> PeerFixture();
