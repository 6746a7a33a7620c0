#pragma once
#include <cstdint>

class DiskIO;
class WipeBuffers;
namespace platform { class File; }

// Chunk interval of the verification checks of a process: 1 below 401 GiB, 5 to 11 up to
// 1 TiB, 20 and more from 1 TiB on; four times that for the random mode (1).
int32_t VerifyInterval(int64_t totalBytes, int32_t verificationMode);

// Reads the region that was just written from the medium (after a flush and dropping it from the
// cache) into the process's verification area and compares it with `buffer`. False when the
// area is missing or too small, the read fails or any byte differs.
bool VerifyChunk(DiskIO &io, const WipeBuffers &buffers, uint8_t driveCode, uint64_t startSector,
                 const uint8_t *buffer, uint64_t length, platform::File *handle);
