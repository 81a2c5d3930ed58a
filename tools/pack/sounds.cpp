/*
 * Plans a job for each sound recipe, which is a bash script that leaves a WAV file for sox to turn
 * into Ogg. Recipes run in a scratch folder after an optional shared kit has been sourced. The
 * job's key covers all the text that this code counts as input.
 */
#include "pack/sounds.h"

#include <cerrno>
#include <limits>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "pack/digest.h"
#include "pack/files.h"
#include "scratch_folder.h"

namespace lantern::Packing {
namespace {

constexpr std::size_t kLogTail = 600;

// Its arguments are the scratch folder, the kit and the recipe.
constexpr std::string_view kDriver = R"(
cd "$1"
exec </dev/null >log 2>&1
export SOUNDS=${3%/*}
mkdir work
(cd work; kit=$2 recipe=$3; set --; source "$kit"; source "$recipe")
[[ -f work/out.wav ]] || { echo "it left no out.wav"; exit 1; }
sox -R work/out.wav -C 4 clip.ogg
)";

// Takes the words by value, because the spawned program's argument list needs writable,
// null-terminated strings.
bool Succeeds(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = -1;
    // A signal can interrupt the wait, which then has to be repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw status is zero only for a normal exit with code 0; if waiting fails, it stays -1.
    return status == 0;
}

std::string Cook(const SourceFile& recipe, const SourceFile* kit) {
    const ScratchFolder folder("lantern-pack");
    // "pack" fills $0, so that the folder, the kit and the recipe become $1 to $3. The paths are
    // absolute because the driver changes folder, and /dev/null serves as an empty kit.
    if (Succeeds({"bash", "-euo", "pipefail", "-c", std::string(kDriver), "pack", folder.Path(),
                  kit ? absolute(kit->path) : "/dev/null", absolute(recipe.path)})) {
        return ReadFile(folder.Path() / "clip.ogg");
    }
    std::string log = ReadWholeFile(folder.Path() / "log").value_or("bash could not be started");
    // Keeps the end, where the message of the command that failed is found.
    if (log.size() > kLogTail) log.erase(0, log.size() - kLogTail);
    while (log.ends_with('\n')) log.pop_back();
    throw ContentError(recipe.Line(), "the recipe failed: {}", log);
}

}  // namespace

std::vector<Job> PlanSounds(const SourceTree& tree, Entries& clips) {
    const SourceFile* kit = tree.Find("sounds/kit.sh");
    std::vector<Job> jobs;
    for (const SourceFile* recipe : tree.Select("sounds/", ".sound")) {
        std::vector<std::string_view> inputs{kDriver, kit ? std::string_view(kit->text) : ""};
        // Takes in the files that share the recipe's stem, so for "bell.sound" a change to
        // "bell.wav" also gives a new key.
        for (const SourceFile* part : tree.Select(recipe->Resolve(recipe->Stem() + '.'), "")) {
            inputs.insert(inputs.end(), {part->address, part->text});
        }

        Job& job = jobs.emplace_back();
        job.label = recipe->address;
        job.key = Fingerprint(inputs);
        job.weight = std::numeric_limits<std::size_t>::max();
        // The job keeps pointers into the tree and a reference into `clips`, so both must outlive
        // it.
        job.make = [recipe, kit] { return Cook(*recipe, kit); };
        job.deliver = [&clip = clips[recipe->Stem()]](std::string ogg) { clip = std::move(ogg); };
    }
    return jobs;
}

}  // namespace lantern::Packing
