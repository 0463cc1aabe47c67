# Options of `cmake --graphviz` for the target graph (tools/checks/target_graph.sh
# copies this file into the tree it configures as CMakeGraphVizOptions.cmake).
set(GRAPHVIZ_GRAPH_NAME "Klepotnik")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_CUSTOM_TARGETS FALSE)
