#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Los autores de TALUV
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `reuse lint` on the files of the tree, whether or not it is a git clone: reuse leaves out what
# .gitignore names (build/, work/) only through git, so a tree that git does not take for a clone
# (a copy without .git, an unpacked archive, a clone owned by another user) is judged through a
# throwaway repository of its own, with the same .gitignore.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    exec reuse lint
fi
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
git init -q "$scratch"
GIT_DIR=$scratch/.git GIT_WORK_TREE=$PWD reuse lint
