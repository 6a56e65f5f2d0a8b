#!/usr/bin/perl
# A stand-in for the maker's web site on 127.0.0.1: answers the update check's question with
# the version given, anything else with 404, and logs each request's first line. It writes
# the port it listens on to PORTFILE and ends after SECONDS at the latest.
#   perl standin-site.pl VERSION PORTFILE LOGFILE SECONDS
use strict;
use warnings;
use IO::Socket::INET;

my ($version, $portfile, $logfile, $seconds) = @ARGV;
my $server = IO::Socket::INET->new(LocalAddr => '127.0.0.1', LocalPort => 0, Listen => 5, ReuseAddr => 1)
  or die "cannot listen: $!";
open(my $port, '>', "$portfile.new") or die;
print $port $server->sockport(), "\n";
close $port;
rename("$portfile.new", $portfile) or die;
$SIG{ALRM} = sub { exit 0 };
alarm $seconds;
while (my $client = $server->accept()) {
  $client->autoflush(1);
  my $request = <$client> // '';
  $request =~ s/\r?\n$//;
  while (my $line = <$client>) { last if $line =~ /^\r?\n$/; }
  open(my $log, '>>', $logfile) or die;
  print $log "$request\n";
  close $log;
  my ($status, $body) = $request =~ m{^GET /latestversion\.asp\?product=Quantara HTTP/}
    ? ('200 OK', "$version\r\n") : ('404 Not Found', '');
  print $client "HTTP/1.1 $status\r\nContent-Type: text/plain\r\nContent-Length: " . length($body) .
    "\r\nConnection: close\r\n\r\n$body";
  close $client;
}
