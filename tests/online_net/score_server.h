// Our score server (tools/score-server) run for a test on the loopback, with
// its request log and database in a scratch folder.
#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char **environ;

// One run of the server with a fault (or none), its log and database in a
// scratch folder.
struct tScoreServer {
  pid_t pid = 0;
  int port = 0;
  std::string folder, log;
  bool Start(const std::string &fault) {
    char tmpl[] = "/tmp/velmora-scores-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    folder = tmpl;
    log = folder + "/requests.jsonl";
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = std::string(VELMORA_SOURCE_DIR) + "/tools/score-server/score_server.py";
    const std::string db = folder + "/scores.sqlite";
    std::vector<std::string> args = {"python3", script, "--port", "0", "--db", db, "--log", log,
                                     "--key", VELMORA_SCORE_KEY};
    if (!fault.empty()) args.insert(args.end(), {"--fault", fault});
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) return false;
    FILE *f = fdopen(out[0], "r");
    char line[64] = {};
    const bool ok = fgets(line, sizeof line, f) && sscanf(line, "port %d", &port) == 1;
    fclose(f);
    return ok;
  }
  void Stop() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    pid = 0;
    if (!folder.empty()) std::system(("rm -rf " + folder).c_str());
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(log);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
};
