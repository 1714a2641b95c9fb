-- A workshop's journal on a PostgreSQL server. Run as a superuser (psql -U postgres -f ...),
-- then let the owner create the journal's tables once with the program:
--   kelvorn --journal postgresql://kelvorn_owner@SERVER/kelvorn --journal-export /tmp/empty.csv
-- The workshop's computers then use the role kelvorn_workshop, which may only insert and read.
-- The role kelvorn_clerk corrects a record's machine, part and note and withdraws records: it may
-- read, and add amendments (which the journal keeps for ever), nothing else.
CREATE ROLE kelvorn_owner LOGIN;
CREATE ROLE kelvorn_workshop LOGIN;
CREATE ROLE kelvorn_clerk LOGIN;
-- Give each a password of your own (psql: \password kelvorn_workshop); the program never keeps
-- it: each computer reads it from ~/.pgpass or PGPASSWORD.
CREATE DATABASE kelvorn OWNER kelvorn_owner ENCODING 'UTF8' TEMPLATE template0;
\connect kelvorn
REVOKE ALL ON DATABASE kelvorn FROM PUBLIC;
GRANT CONNECT ON DATABASE kelvorn TO kelvorn_workshop, kelvorn_clerk;
GRANT USAGE ON SCHEMA public TO kelvorn_workshop, kelvorn_clerk;
-- Every table the owner creates may be read and added to, never changed or emptied. The program
-- itself, when it creates or updates the tables as the owner, takes back every right but reading
-- from the tables only its owner writes: the schema's version (journal_schema, one row) and the
-- counts (setup_counts, written by the owner's triggers).
ALTER DEFAULT PRIVILEGES FOR ROLE kelvorn_owner IN SCHEMA public
    GRANT SELECT, INSERT ON TABLES TO kelvorn_workshop;
-- The clerk may read every table; when the program creates the table of amendments it takes the
-- right to add to it from every other role and gives it to kelvorn_clerk alone (a clerk role made
-- after that: GRANT INSERT ON setup_amendments TO ...).
ALTER DEFAULT PRIVILEGES FOR ROLE kelvorn_owner IN SCHEMA public
    GRANT SELECT ON TABLES TO kelvorn_clerk;
