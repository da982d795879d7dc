# Keeps the benchmark working. Its figures are for people to judge.
add_test(NAME bench/brief COMMAND brimo-bench --brief --levels 2 --json)
