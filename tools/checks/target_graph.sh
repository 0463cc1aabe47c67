#!/bin/sh
# Writes the graph of the project's targets with `cmake --graphviz` from a
# tree of its own and checks it (target_graph.py). With `dot` (graphviz)
# installed it also draws the program's libraries as program.svg and
# program.png. Usage: target_graph.sh SOURCE_TREE GRAPH_TREE [--draw]
set -eu
source_tree=$1
graph_tree=$2
mkdir -p "$graph_tree"
cp "$source_tree/cmake/graphviz_options.cmake" "$graph_tree/CMakeGraphVizOptions.cmake"
cmake -S "$source_tree" -B "$graph_tree" -G Ninja -DKLEPOTNIK_BENCH=ON -DKLEPOTNIK_TESTS=ON \
      --graphviz="$graph_tree/targets.dot" >"$graph_tree/configure.log" 2>&1 || {
    cat "$graph_tree/configure.log"
    exit 1
}
python3 "$source_tree/tools/checks/target_graph.py" "$graph_tree/targets.dot" --picture "$graph_tree/program.dot"
if [ "${3:-}" = --draw ] && command -v dot >/dev/null; then
    dot -Tsvg "$graph_tree/program.dot" -o "$graph_tree/program.svg"
    dot -Tpng "$graph_tree/program.dot" -o "$graph_tree/program.png"
    dot -Tsvg "$graph_tree/targets.dot" -o "$graph_tree/targets.svg"
    echo "target graph: $graph_tree/program.png, program.svg, targets.svg"
fi
